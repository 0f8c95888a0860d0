/*
 * Answers two requests for figures that go beyond the plain loss: a JSON of rows for the page's
 * table, and a Touchstone file for one cable. afterLossJson reads the optional fields, collects
 * the refusals by field name, computes the table and drops rows without such figures.
 * touchstoneFile checks its input in turn and gives either the file's text or a short word for the
 * refusal. Both take their sweep from touchstoneSteps, so the range announced in a row is the
 * range of its file.
 */
#include "web/page_after_loss.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "base/version.h"
#include "calc/job_rules.h"
#include "requests/after_loss.h"
#include "requests/after_loss_fields.h"
#include "requests/inputs.h"
#include "requests/table_output.h"
#include "requests/touchstone.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// A field read as the tool reads its option: its value, or the kind of its refusal.
template <typename Value, typename Parse>
std::optional<Value> readField(std::string_view text, Parse parse, Json& reasons,
                               const char* name) {
  // An empty field gives no value and no reason, as it was simply not filled in. A refused one
  // gives no value either, but leaves its kind in reasons under the field's name.
  if (text.empty()) return std::nullopt;
  try {
    return parse(text);
  } catch (const InputError& error) {
    reasons[name] = refusalKind(error);
    return std::nullopt;
  }
}

std::optional<double> powerOf(std::string_view power) {
  try {
    if (!power.empty()) return parsePowerWatts(power);
  } catch (const InputError&) {
  }
  return std::nullopt;  // the power field says its own refusal
}

Json touchstoneSweepJson(const CableSet& cables, const PageInput& input, int cable) {
  const FrequencySteps steps = touchstoneSteps(cables, input, cable);
  return {{"fromMhz", csvNumber(steps.fromMhz)},
          {"toMhz", csvNumber(steps.toMhz)},
          {"points", steps.points}};
}

}  // namespace

FrequencySteps touchstoneSteps(const CableSet& cables, const PageInput& input, int cable) {
  float top = std::min(highestFrequencyMhz, cables.maxFrequency(cable));
  if (input.mode == CalcMode::InsertionLossMode) {
    // A user's cable takes its connector table no higher than the cable it was measured on.
    if (const int group = cables.vswrGroup(cable); group != 0)
      top = std::min(top, cables.maxFrequency(group));
    const auto& connectors = cables.catalogue().connectors;
    // The lowest limit wins: if the cable limits leave 1000 MHz and the connectors reach 300 and
    // 500, top ends at 300. The connector numbers index the catalogue directly, so they must be
    // valid by now; the callers here go on to this only after readPageJob has given a job.
    top = std::min({top, connectors[static_cast<std::size_t>(input.connector1)].maxFrequency,
                    connectors[static_cast<std::size_t>(input.connector2)].maxFrequency});
  }
  FrequencySteps steps;
  steps.fromMhz = lowestFrequencyMhz;
  steps.toMhz = top;
  steps.points = touchstonePoints;
  steps.logarithmic = true;
  return steps;
}

std::string afterLossJson(const CableSet& cables, const PageInput& input, std::string_view power,
                          const PageAfterLoss& afterLoss) {
  Json reasons = Json::object();
  AfterLossRequest request;
  if (const auto swr = readField<float>(afterLoss.loadSwr, parseLoadSwr, reasons, "loadSwr"))
    request.load = LoadRequest{*swr, std::nullopt};
  request.velocityFactor =
      readField<float>(afterLoss.velocityFactor, parseVelocityFactor, reasons, "velocityFactor");
  const std::optional<double> watts = powerOf(power);

  Json columns = Json::object();
  Json rows = Json::array();
  // Without a job, rows stays an empty array and columns an empty object, but the answer still
  // carries the reasons gathered above.
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (read.job) {
    const ResultTable table = computeTable(cables, *read.job, input.mode, watts, request);
    bool phase = false;
    bool rating = false;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      // afterLossRows runs parallel to rows: index i stands for the same cable in both.
      const RowAfterLoss& figures = table.afterLossRows[i];
      const int cable = table.rows[i].cableNumber;
      CsvValues values;
      if (figures.breakdown) addBreakdownCsv(values, *figures.breakdown);
      if (figures.load) addLoadCsv(values, *figures.load);
      addCableCsv(values, figures.cable);
      // Skipped rows make the answer shorter than the table, so a row has to be matched by its
      // cable number and not by its position.
      if (values.empty()) continue;
      Json fields = Json::object();
      for (const auto& [name, text] : values) fields[std::string(name)] = text;
      Json row = {{"cable", cable}, {"fields", std::move(fields)}};
      if (figures.cable.velocityFactor) {
        phase = true;
        row["touchstone"] = touchstoneSweepJson(cables, input, cable);
      }
      rating = rating || figures.cable.rating.has_value();
      rows.push_back(std::move(row));
    }
    // breakdown, load and loadPowers follow from the request, and loadPowers needs both a load SWR
    // and a power. phase and rating depend on the results: one row with the figure is enough to
    // set them.
    columns = {{"breakdown", input.mode == CalcMode::InsertionLossMode},
               {"load", request.load.has_value()},
               {"loadPowers", request.load.has_value() && watts.has_value()},
               {"phase", phase},
               {"rating", rating}};
  }
  return Json{
      {"reasons", std::move(reasons)}, {"columns", std::move(columns)}, {"rows", std::move(rows)}}
      .dump();
}

TouchstoneAnswer touchstoneFile(const CableSet& cables, const PageInput& input, int cable,
                                std::string_view velocityFactor, const std::string& date) {
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (!read.job) return {"", "job"};
  // A refused factor is left out, as the table leaves it out: a cable's own still serves.
  Json reasons = Json::object();
  const std::optional<float> given =
      readField<float>(velocityFactor, parseVelocityFactor, reasons, "velocityFactor");
  const std::vector<int> listed = cables.cablesOf(input.mode);
  // The cable must be among those listed for the mode before its number is used for the lookups
  // below.
  if (std::find(listed.begin(), listed.end(), cable) == listed.end()) return {"", "no-values"};
  // Refused only when neither source has a factor: the cable's own or a valid given one is enough.
  if (!cables.velocityFactor(cable) && !given) return {"", "velocity-factor"};
  Selection selection;
  selection.mode = input.mode;
  selection.length = parseLength(input.length);
  if (input.mode == CalcMode::InsertionLossMode)
    selection.connectors = std::pair{input.connector1, input.connector2};
  selection.cables = {cable};
  // The file is built in a string first, so an InputError from planning or writing gives the
  // refusal alone and never a partly written file.
  try {
    const FrequencyList frequencies(touchstoneSteps(cables, input, cable));
    const SweepPlan plan = planSweep(cables, selection, frequencies, Format::Touchstone);
    const VelocityFactorChoice velocity =
        touchstoneVelocityFactor(cables, cable, selection.mode, given);
    std::ostringstream out;
    writeTouchstone(out, cables, selection, plan, frequencies, velocity, {programVersion, date});
    return {out.str(), ""};
  } catch (const InputError&) {
    return {"", "no-values"};
  }
}

}  // namespace quillons
