/*
 * Takes the fuzz bytes as the text of a user's catalogue file, reads it beside the built-in
 * catalogue and checks what comes back. The list of problems is checked first, then each cable
 * accepted, and last the tables computed from the built-in and the user's cables together. Tables
 * are computed only for a reading without problems, since a refused one has no cables of the
 * user's to add. A broken rule ends the run through fuzzRequire, so the later checks can build on
 * the earlier ones.
 */
#include <cmath>
#include <sstream>
#include <string>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "calc/cable_set.h"
#include "calc/job.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/user_catalogue.h"
#include "fuzz/file_checks.h"
#include "fuzz/harness.h"
#include "requests/table_output.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

void checkCable(const UserCable& cable) {
  fuzzRequire(!cable.name.empty() && cable.name.size() <= UserCable::longestName,
              "a user cable has a name the tables hold");
  fuzzRequire(!readsAsAFormula(cable.name), "no user cable's name reads as a formula");
  // This has to hold before the loop, which uses one index for both lists, and before back() is
  // called further down.
  fuzzRequire(cable.frequencies.size() == cable.values.size() && cable.frequencies.size() >= 2,
              "a user cable has the origin and at least one point");
  // Index 0 is the origin, so each later point is compared with the one before it: frequencies 0,
  // 100, 100 fail at i = 2. A NaN fails too, because every ordered comparison with it is false.
  for (std::size_t i = 1; i < cable.frequencies.size(); ++i) {
    fuzzRequire(cable.frequencies[i] > cable.frequencies[i - 1] &&
                    cable.frequencies[i] <= highestUserFrequencyMhz,
                "points strictly increase, up to the highest frequency");
    fuzzRequire(cable.values[i] >= 0 && cable.values[i] <= highestUserAttenuation,
                "attenuation within 0 and the highest");
  }
  // The points strictly increase, so the last one is also the highest frequency the cable has a
  // value for.
  fuzzRequire(cable.maxFrequency > 0 && cable.maxFrequency <= cable.frequencies.back(),
              "a user cable is rated within its points");
  fuzzRequire(cable.vswrGroup >= 0 && cable.vswrGroup <= Catalogue::vswrGroupCount,
              "a user cable's group is 0-13");
}

// Every row of a good catalogue, at the longest length and at the highest frequency where the
// totals are largest, keeps the number forms in every format.
void checkTables(const Catalogue& builtIn, const UserCatalogue& user) {
  const CableSet cables(builtIn, user);
  for (LengthUnit unit : {LengthUnit::Feet, LengthUnit::Metres}) {
    const float longest = unit == LengthUnit::Feet ? longestFeet : longestMetres;
    for (float mhz : {20000.0f, 900.0f}) {
      for (CalcMode mode : {CalcMode::AttenuationMode, CalcMode::InsertionLossMode}) {
        const JobSpec job = makeJob(builtIn, mhz, longest, unit, 1, 1);
        const ResultTable table = computeTable(cables, job, mode, std::nullopt);
        for (const ResultRow& row : table.rows) {
          // Only rows with values have results to compare; the others still go into the CSV text
          // checked below.
          if (row.status != RowStatus::Values) continue;
          // The two upper bounds also rule out NaN and positive infinity. The efficiency has no
          // bound here and so needs isfinite.
          fuzzRequire(row.totalAttenuation < largestExactResult &&
                          row.insertionLoss < largestExactResult && std::isfinite(row.efficiency),
                      "every result stays below the largest exact result");
        }
        std::ostringstream csv;
        writeTable(csv, table, cables, Format::Csv);
        requirePlainCsvNumbers(csv.str());
      }
    }
  }
}

}  // namespace

void fuzzCatalogue(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Catalogue& builtIn = builtInCatalogue();
  const UserCatalogueReading reading = readUserCatalogue(text, "fuzz.json", builtIn);
  fuzzRequire(reading.problems.empty() || reading.catalogue.cables.empty(),
              "nothing of a catalogue with problems is used");
  // The one entry beyond the limit is the line that counts the rest: 25 problems may give 20 lines
  // and that one, 21 in all.
  fuzzRequire(reading.problems.size() <= mostProblemsListed + 1,
              "at most twenty problems and a count of the rest");
  // The allowance of one is for the same closing line, which is not itself a problem.
  fuzzRequire(reading.problems.size() <= reading.problemCount + 1, "the problems are counted");
  for (const std::string& problem : reading.problems) requireCleanRefusal(problem, "fuzz.json");
  fuzzRequire(reading.catalogue.cables.size() <= mostUserCables, "at most the most user cables");
  for (const UserCable& cable : reading.catalogue.cables) checkCable(cable);
  if (reading.problems.empty()) checkTables(builtIn, reading.catalogue);
}

}  // namespace quillons
