/*
 * Feeds one fuzz input to the link reader as a file and checks what follows. A text the reader
 * refuses ends the run once its message has been checked. A text it accepts must compute, give
 * ordered losses and survive a round trip through JSON. The cables come from the built-in
 * catalogue and a small user catalogue that is shared by every run.
 */
#include <cmath>
#include <sstream>
#include <string>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "calc/cable_set.h"
#include "catalogue/load_catalogue.h"
#include "catalogue/user_catalogue.h"
#include "fuzz/file_checks.h"
#include "fuzz/harness.h"
#include "requests/link.h"
#include "requests/link_file.h"
#include "requests/link_output.h"

namespace quillons {
namespace {

// Two cables of the user's that a link may name: one with connector data, one without.
const UserCatalogue& shelf() {
  // The lambda runs on the first call only, so later inputs don't parse the catalogue again.
  static const UserCatalogue catalogue = [] {
    UserCatalogueReading reading = readUserCatalogue(R"({"cables": [
      {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
       "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 6000, "dbPer100ft": 11.1}]},
      {"name": "BARE", "maxFrequencyMhz": 1000, "attenuation": [{"mhz": 1000, "dbPer100ft": 17.5}]}
    ]})",
                                                     "shelf.json", builtInCatalogue());
    return reading.catalogue;
  }();
  return catalogue;
}

}  // namespace

void fuzzLink(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CableSet cables(builtInCatalogue(), shelf());
  LinkRequest request;
  // InputError is the one refusal allowed here; another exception type leaves fuzzLink uncaught.
  try {
    request = readLinkFile(text, "fuzz.json", cables);
  } catch (const InputError& error) {
    requireCleanRefusal(error.what(), "fuzz.json");
    return;
  }
  fuzzRequire(request.segments.size() >= 1 && request.segments.size() <= mostLinkSegments &&
                  request.losses.size() <= mostFixedLosses,
              "a link read has 1 to the most segments and at most the most losses");
  // A label is good when labelProblem returns nothing.
  for (const FixedLoss& loss : request.losses)
    fuzzRequire(!labelProblem(loss.label), "every label read is one a table and a cell hold");
  // The file was checked as the calculator checks it: it computes.
  LinkResult link;
  try {
    link = computeLink(cables, request);
  } catch (const InputError&) {
    // fuzzRequire(false) aborts, so the code below never sees a link that was not computed.
    fuzzRequire(false, "a link file read is one the calculator computes");
  }
  // A NaN in one of the three losses fails here too, because comparisons with NaN are false.
  fuzzRequire(link.lowestLoss <= link.totalLoss && link.totalLoss <= link.highestLoss &&
                  link.highestLoss < largestExactResult,
              "a link's total lies within its mismatch range, below the largest exact result");
  std::ostringstream csv;
  writeLink(csv, link, cables, Format::Csv);
  requirePlainCsvNumbers(csv.str());
  // What the tool writes as JSON reads back as the same link.
  std::ostringstream json;
  writeLink(json, link, cables, Format::Json);
  std::ostringstream again;
  try {
    // The JSON goes through reading, computing and writing once more. Comparing the two texts
    // catches a value that changed on the way, even in its last printed digit.
    writeLink(again, computeLink(cables, readLinkFile(json.str(), "again.json", cables)), cables,
              Format::Json);
  } catch (const InputError&) {
    fuzzRequire(false, "a link written as JSON reads back");
  }
  fuzzRequire(again.str() == json.str(), "a link written as JSON reads back as the same link");
}

}  // namespace quillons
