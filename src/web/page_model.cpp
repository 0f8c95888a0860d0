/*
 * Turns the text fields of the web page into JSON, table files, SVG charts and printer bytes,
 * using the parsers, checks and writers that serve the tool. Functions that need a job first call
 * readPageJob, which gives either a checked job or a sentence and a kind for each refused field.
 * With a job, they ask the CableSet for rows or hand the job to a table, budget, report or chart
 * writer. Without one, they answer with the refusals as JSON, with no rows, or with an empty text.
 * Nothing is kept between calls, so each call reads its input afresh.
 */
#include "web/page_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/fixed_texts.h"
#include "base/number_format.h"
#include "base/text_services.h"
#include "calc/job_rules.h"
#include "calc/loss.h"
#include "printer/printer.h"
#include "printer/printer_port.h"
#include "report/report_writer.h"
#include "requests/budget.h"
#include "requests/cable_source.h"
#include "requests/chart_svg.h"
#include "requests/inputs.h"
#include "requests/job_builder.h"
#include "requests/link.h"
#include "requests/sweep_points.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

std::string_view modeName(CalcMode mode) {
  return mode == CalcMode::InsertionLossMode ? "insertion-loss" : "attenuation";
}

bool insertionLoss(const PageInput& input) {
  return input.mode == CalcMode::InsertionLossMode;
}

// The connectors count only for insertion loss. In the other mode the page's connector numbers are
// dropped here, so they can neither be refused nor change a result.
std::optional<std::pair<int, int>> connectorsOf(const PageInput& input) {
  if (!insertionLoss(input)) return std::nullopt;
  return std::pair{input.connector1, input.connector2};
}

// Fills refusal and reason together, or leaves both empty for a connector that may be used.
void refuseConnector(const Catalogue& catalogue, int connector, float mhz, std::string& refusal,
                     std::string& reason) {
  // The number comes from the page, so it is checked before it is used to look anything up. The
  // "1-7" in the sentence is fixed text and has to follow connectorCount if that changes.
  if (connector < 1 || connector > Catalogue::connectorCount) {
    refusal = fmt::format("there is no connector {} (1-7)", connector);
    reason = "no-such-connector";
    return;
  }
  try {
    checkConnectorFrequency(catalogue, connector, mhz);
  } catch (const InputError& error) {
    refusal = error.what();
    reason = "rated-below-frequency";
  }
}

// The frequencies of a chart line, before each cable's own end is added.
std::vector<float> chartFrequencies(int points, float limitMhz) {
  // The result rises in frequency, which chartLines relies on when it inserts a cable's own end.
  std::vector<float> frequencies;
  for (int i = 0; i < points; ++i) {
    // The points of `quillons sweep --log` over the same range.
    const float mhz =
        sweepPoint(lowestFrequencyMhz, highestFrequencyMhz, static_cast<std::size_t>(i),
                   static_cast<std::size_t>(points), true);
    if (mhz <= limitMhz) frequencies.push_back(mhz);
  }
  // Ends the line exactly at the limit instead of at the last point below it. With points at 2400
  // and 2600 MHz and a limit of 2500, the 2600 is dropped and 2500 is added.
  if (limitMhz < highestFrequencyMhz) frequencies.push_back(limitMhz);
  return frequencies;
}

// The highest frequency the chart can reach: the end of the range or the lower rated of the two
// connectors. The connector numbers are used as indexes unchecked, so call this only after
// readPageJob has given a job for the same input.
float connectorLimit(const Catalogue& catalogue, const PageInput& input) {
  if (!insertionLoss(input)) return highestFrequencyMhz;
  return std::min({highestFrequencyMhz,
                   catalogue.connectors[static_cast<std::size_t>(input.connector1)].maxFrequency,
                   catalogue.connectors[static_cast<std::size_t>(input.connector2)].maxFrequency});
}

// Works out one cable at another frequency than the job's. The job is taken by value, so the
// caller's stays as it was, and its derived fields are renewed after the new frequency is set and
// before the row is computed.
ResultRow rowAt(const CableSet& cables, JobSpec job, CalcMode mode, int cable, float mhz) {
  job.frequencyMhz = mhz;
  deriveGridAndClass(cables.catalogue(), job);
  return cables.row(job, mode, cable);
}

// The page's picks may hold a cable that the present mode does not list, so they are checked
// before a row is asked for.
bool validCable(const CableSet& cables, CalcMode mode, int cable) {
  const std::vector<int> listed = cables.cablesOf(mode);
  return std::find(listed.begin(), listed.end(), cable) != listed.end();
}

// Each refused field's text, or its reason's kind.
template <typename Fields>
Json fieldsJson(const Fields& fields) {
  // Starts as an empty object, so that no refusal is written as {} and not as null.
  Json json = Json::object();
  if (!fields.frequency.empty()) json["frequency"] = fields.frequency;
  if (!fields.connector1.empty()) json["connector1"] = fields.connector1;
  if (!fields.connector2.empty()) json["connector2"] = fields.connector2;
  if (!fields.length.empty()) json["length"] = fields.length;
  return json;
}

// The common answer of the functions that return JSON when the input gives no job. Both objects
// use the same field names as keys, so a sentence and its kind can be matched.
std::string refusalDocument(const PageJob& read) {
  return Json{{"refusals", fieldsJson(read.refusals)}, {"reasons", fieldsJson(read.reasons)}}
      .dump();
}

// The page's printer port: every byte kept, in the order the printer sends it.
class BytesPort : public PrinterPort {
 public:
  void send(unsigned char byte) override { bytes_ += static_cast<char>(byte); }
  // Ready at any time, since a string takes each byte at once.
  int status() override { return readyStatus; }
  std::uint64_t bytesTaken() const override { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

// An empty name stands for no group: that is the answer for standard cables and for every cable
// outside attenuation mode.
std::string_view groupName(CalcMode mode, int cable) {
  if (mode != CalcMode::AttenuationMode) return "";
  switch (groupOf(cable)) {
    case CableGroup::SeventyFiveOhm:
      return "75-ohm";
    case CableGroup::HighTemperature:
      return "high-temperature";
    case CableGroup::Standard:
      break;
  }
  return "";
}

// readPageJob makes a job only while this is false. A new field must be added here as well as in
// fieldsJson, or its refusal would not stop the job.
bool FieldRefusals::any() const {
  return !frequency.empty() || !connector1.empty() || !connector2.empty() || !length.empty();
}

// The tool's refusals of a value's text begin with "unreadable" when it is no number of a unit
// the field takes, and name the significant digits when the number has more than are kept; every
// other refusal of a value is of its range.
std::string refusalKind(const InputError& error) {
  // The kind is read from the wording, so a change to those sentences can change the kind that the
  // page receives.
  const std::string_view what = error.what();
  if (what.starts_with("unreadable")) return "unreadable";
  if (what.find("significant digits") != std::string_view::npos) return "too-precise";
  return "out-of-range";
}

// Checks one field by itself by running its parser and dropping the value. An empty result means
// accepted, and is also what an unknown field name gets.
std::string valueRefusalKind(std::string_view field, std::string_view text) {
  try {
    if (field == "frequency") {
      checkFrequencyRange(parseFrequency(text).mhz);
    } else if (field == "length") {
      checkLength(parseLength(text));
    } else if (field == "power") {
      parsePowerWatts(text);
    } else if (field == "max-loss") {
      parseMaxLoss(text);
    } else if (field == "load-swr") {
      if (!text.empty()) parseLoadSwr(text);  // empty: a matched load
    } else if (field == "load-return-loss") {
      if (!text.empty()) parseLoadReturnLoss(text);
    } else if (field == "velocity-factor") {
      if (!text.empty()) parseVelocityFactor(text);  // empty: none, and nothing guessed
    } else if (field == "loss-db") {
      // Read with a label as the link reads its losses, so that the page and the tool agree.
      parseFixedLoss(std::string(text) + ":loss");
    } else if (field == "loss-label") {
      // A blank label is told apart from a bad one before any parsing.
      if (trimBlanks(text).empty()) return "missing";
      try {
        parseFixedLoss("0:" + std::string(text));
      } catch (const InputError&) {
        // The loss in front of the label is fixed at 0, so a refusal here is put down to the
        // label. The inner catch keeps it from being given one of the kinds meant for numbers.
        return "unusable";
      }
    }
  } catch (const InputError& error) {
    return refusalKind(error);
  }
  return "";
}

// Reads each field in a try block of its own, so one bad field does not hide another and the page
// can mark them together.
PageJob readPageJob(const Catalogue& catalogue, const PageInput& input) {
  PageJob result;
  FieldRefusals& refusals = result.refusals;
  std::optional<Frequency> frequency;
  try {
    frequency = parseFrequency(input.frequency);
    checkFrequencyRange(frequency->mhz);
  } catch (const InputError& error) {
    refusals.frequency = error.what();
    result.reasons.frequency = refusalKind(error);
    // The range check throws after the value is already stored. Without the reset, the connectors
    // below would be checked against a refused frequency.
    frequency.reset();
  }
  std::optional<Length> length;
  try {
    length = parseLength(input.length);
    checkLength(*length);  // as the tool says it
  } catch (const InputError& error) {
    refusals.length = error.what();
    result.reasons.length = refusalKind(error);
    length.reset();
  }
  // A connector can be judged only at a usable frequency. While the frequency is refused, no
  // connector is refused either, not even one with an impossible number.
  if (insertionLoss(input) && frequency) {
    refuseConnector(catalogue, input.connector1, frequency->mhz, refusals.connector1,
                    result.reasons.connector1);
    refuseConnector(catalogue, input.connector2, frequency->mhz, refusals.connector2,
                    result.reasons.connector2);
  }
  // With no refusal recorded, both reads have succeeded, so the two optionals hold values here.
  if (!refusals.any()) result.job = checkedJob(catalogue, *frequency, *length, connectorsOf(input));
  return result;
}

namespace {

// Every connector, offered at a frequency when it is rated up to it (all of them without one).
Json connectorsOffered(const Catalogue& catalogue, std::optional<float> mhz) {
  Json connectors = Json::array();
  // Connectors are numbered from 1 and stored under their own number, so the loop runs up to and
  // including connectorCount.
  for (int c = 1; c <= Catalogue::connectorCount; ++c) {
    const ConnectorType& type = catalogue.connectors[static_cast<std::size_t>(c)];
    connectors.push_back({{"number", c},
                          {"name", type.name},
                          {"maxFrequency", type.maxFrequencyText},
                          {"offered", !mhz || *mhz <= type.maxFrequency}});
  }
  return connectors;
}

}  // namespace

// Lets the page renew its connector choice from the frequency alone. A text that cannot be read
// leaves the frequency unset and so offers all connectors. The range is not checked here: any
// readable frequency is compared with the ratings.
std::string connectorOffersJson(const CableSet& cables, std::string_view frequency) {
  std::optional<float> mhz;
  try {
    mhz = parseFrequency(frequency).mhz;
  } catch (const InputError&) {
  }
  return connectorsOffered(cables.catalogue(), mhz).dump();
}

// Writes the refusals, the reasons and the connectors before it looks for a job, so the page can
// update its fields and choices even when there is no table to show.
std::string tableJson(const CableSet& cables, const PageInput& input) {
  const Catalogue& catalogue = cables.catalogue();
  const PageJob read = readPageJob(catalogue, input);
  Json document;
  document["refusals"] = fieldsJson(read.refusals);
  document["reasons"] = fieldsJson(read.reasons);
  std::optional<float> mhz;
  // The same text has just been read without refusal, so parsing it again does not throw.
  if (read.refusals.frequency.empty()) mhz = parseFrequency(input.frequency).mhz;
  document["connectors"] = connectorsOffered(catalogue, mhz);
  if (!read.job) return document.dump();

  const JobSpec& job = *read.job;
  Json header = {{"mode", modeName(input.mode)},
                 {"frequency", frequencyWithUnit(job)},
                 {"mhz", jsonNumber(job.frequencyMhz)},
                 {"length", trimBlanks(plainNumberText(job.lengthValue)) + " " +
                                std::string(shortUnitText(job.lengthUnit))},
                 {"lengthUnit", shortUnitText(job.lengthUnit)}};
  if (insertionLoss(input)) {
    header["connector1"] = catalogue.connectors[static_cast<std::size_t>(job.connector1)].name;
    header["connector2"] = catalogue.connectors[static_cast<std::size_t>(job.connector2)].name;
  }
  document["job"] = std::move(header);
  Json rows = Json::array();
  const std::vector<int> listed = cables.cablesOf(input.mode);
  for (int cable : listed) {
    const ResultRow row = cables.row(job, input.mode, cable);
    // The page has to read these by position: loss per 100, total, insertion loss, efficiency.
    // Attenuation mode has no insertion loss, so it gives three values instead of four, and a row
    // without values gives an empty array.
    Json values = Json::array();
    if (row.status == RowStatus::Values) {
      values.push_back(hundredthsText(row.attenuationPer100));
      values.push_back(hundredthsText(row.totalAttenuation));
      if (insertionLoss(input)) values.push_back(hundredthsText(row.insertionLoss));
      values.push_back(hundredthsText(row.efficiency));
    }
    rows.push_back({{"cable", cable},
                    {"name", row.name},
                    {"status", statusName(row.status)},
                    {"message", trimBlanks(row.message)},
                    {"values", std::move(values)},
                    {"group", groupName(input.mode, cable)},
                    {"source", sourceName(cables, cable)}});
  }
  document["rows"] = std::move(rows);
  document["note"] = userCableNote(cables, listed);
  return document.dump();
}

// Answers with an empty text as soon as the job, the power, the load or the velocity factor is
// refused. The reason is not passed on.
std::string tableDownload(const CableSet& cables, const PageInput& input, Format format,
                          std::string_view power, const PageAfterLoss& afterLoss) {
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (!read.job) return "";
  std::optional<double> watts;
  AfterLossRequest request;
  try {
    // An empty power means that none was given, so the table is computed without one; it is not a
    // refusal.
    if (!power.empty()) watts = parsePowerWatts(power);
    // The load comes only as an SWR here, so the return loss between the two values is left empty.
    request = afterLossFromArguments({afterLoss.loadSwr, "", afterLoss.velocityFactor});
  } catch (const InputError&) {
    return "";
  }
  std::ostringstream out;
  writeTable(out, computeTable(cables, *read.job, input.mode, watts, request), cables, format);
  return out.str();
}

// A refused power gives {"reason"}, and it is checked first. Fields that give no job lead to an
// empty list of rows, without their refusals.
std::string powerOutJson(const CableSet& cables, const PageInput& input, std::string_view power) {
  double watts = 0;
  try {
    watts = parsePowerWatts(power);
  } catch (const InputError& error) {
    return Json{{"reason", refusalKind(error)}}.dump();
  }
  const PageJob read = readPageJob(cables.catalogue(), input);
  Json rows = Json::array();
  if (read.job) {
    // The tool's own table with the power, so that every digit is the tool's.
    std::ostringstream out;
    writeTable(out, computeTable(cables, *read.job, input.mode, watts), cables, Format::Json);
    const Json table = Json::parse(out.str());
    for (const auto& row : table["rows"]) {
      // Rows without a power out are skipped, so the list can be shorter than the table. Match the
      // rows by cable, not by position.
      if (!row.contains("powerOutWatts")) continue;
      // The numbers go out as texts with fixed decimals: 0.5 W becomes "0.5000" and its level
      // "26.99".
      rows.push_back({{"cable", row["cable"]},
                      {"watts", fmt::format("{:.4f}", row["powerOutWatts"].get<double>())},
                      {"dbm", fmt::format("{:.2f}", row["powerOutDbm"].get<double>())}});
    }
  }
  return Json{{"rows", std::move(rows)}}.dump();
}

std::string reportBytes(const Catalogue& catalogue, const PageInput& input,
                        const std::string& date) {
  const PageJob read = readPageJob(catalogue, input);
  if (!read.job) return "";
  const FixedTexts texts = makeFixedTexts();
  // Declared before the printer that writes to it, so that it also outlives the printer.
  BytesPort port;
  Printer printer(port);
  writeReport(printer, {catalogue, texts, input.mode, *read.job}, date);
  return port.bytes();
}

namespace {

// One line of the page's chart: the cable's loss at the points of the chart's frequencies up to
// the limit, and at its own maximum frequency below it.
struct PageChartLine {
  int cable = 0;
  // A view that owns no text, so lines should not be kept longer than the cables they were made
  // from.
  std::string_view name;
  float maxFrequency = 0;
  std::vector<std::pair<double, double>> points;  // MHz and dB, as the page shows them
};

// Makes one line for each pick that the mode lists and silently passes over the others. A line is
// returned even if none of its points has a value, and the caller decides what to do with it.
std::vector<PageChartLine> chartLines(const CableSet& cables, const JobSpec& job,
                                      const PageInput& input, const std::vector<int>& picks,
                                      int points, float limit) {
  // Keeps the number of points the page asks for within 2 to 5000: 1 becomes 2, and 9000 becomes
  // 5000.
  const std::vector<float> grid = chartFrequencies(std::clamp(points, 2, 5000), limit);
  std::vector<PageChartLine> lines;
  for (int cable : picks) {
    if (!validCable(cables, input.mode, cable)) continue;
    PageChartLine line{cable, {}, cables.maxFrequency(cable), {}};
    // A copy for each cable, since the next step may add a frequency that belongs to this cable
    // only.
    std::vector<float> frequencies = grid;
    // Adds the cable's own maximum, so that its line runs right up to it. At or above the limit
    // this is not needed, as the grid already ends there.
    if (line.maxFrequency > lowestFrequencyMhz && line.maxFrequency < limit) {
      // Inserting at the upper bound keeps the order: 100, 1000, 6000 with a maximum of 2500
      // becomes 100, 1000, 2500, 6000. If the maximum was already in the grid, the two equal
      // neighbours are reduced to one below.
      frequencies.insert(
          std::upper_bound(frequencies.begin(), frequencies.end(), line.maxFrequency),
          line.maxFrequency);
      frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());
    }
    for (float mhz : frequencies) {
      const ResultRow row = rowAt(cables, job, input.mode, cable, mhz);
      line.name = row.name;
      // Frequencies without a value are left out, not written as zero, so they put no false point
      // on the line.
      if (row.status == RowStatus::Values)
        line.points.emplace_back(jsonNumber(mhz).get<double>(), hundredths(row.insertionLoss));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

// Gives the chart as numbers for the page, each point as a pair of MHz and dB. A cable without
// points stays in the list with its maximum frequency, unlike in the drawn chart.
std::string chartJson(const CableSet& cables, const PageInput& input, const std::vector<int>& picks,
                      int points) {
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (!read.job) return refusalDocument(read);
  const float limit = connectorLimit(cables.catalogue(), input);
  Json lines = Json::array();
  for (const PageChartLine& line : chartLines(cables, *read.job, input, picks, points, limit)) {
    Json pointsJson = Json::array();
    for (const auto& [mhz, db] : line.points) pointsJson.push_back({mhz, db});
    lines.push_back({{"cable", line.cable},
                     {"name", line.name},
                     {"maxFrequency", jsonNumber(line.maxFrequency)},
                     {"source", sourceName(cables, line.cable)},
                     {"points", std::move(pointsJson)}});
  }
  return Json{{"limit", jsonNumber(limit)}, {"lines", std::move(lines)}}.dump();
}

// Draws the same lines as chartJson, either for the page or as a file. Without a job the result is
// empty, and the refusals have to be asked for elsewhere.
std::string chartSvgOf(const CableSet& cables, const PageInput& input,
                       const std::vector<int>& picks, int points, const PageChartView& view) {
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (!read.job) return "";
  const float limit = connectorLimit(cables.catalogue(), input);
  ChartDescription chart;
  chart.title = view.title;
  chart.lossName = insertionLoss(input) ? "Insertion loss" : "Attenuation";
  chart.fromMhz = lowestFrequencyMhz;
  chart.toMhz = highestFrequencyMhz;
  chart.logarithmicLoss = view.logarithmicLoss;
  chart.markerMhz = jsonNumber(read.job->frequencyMhz).get<double>();
  chart.emptyNote = view.emptyNote;
  // Taken by reference and not const, because points may be erased from the line and are then
  // moved into the chart.
  for (PageChartLine& line : chartLines(cables, *read.job, input, picks, points, limit)) {
    // A logarithmic axis has no place for 0 dB, as the tool's --log-y leaves such points out.
    if (view.logarithmicLoss)
      std::erase_if(line.points, [](const auto& point) { return point.second <= 0; });
    // Stands after the removal of zero losses, so a line that loses all its points that way is not
    // drawn either. If no line is left, the chart still has its empty note.
    if (line.points.empty()) continue;
    chart.lines.push_back({line.cable,
                           std::string(line.name) + (cables.isUser(line.cable) ? " (user)" : ""),
                           std::move(line.points)});
  }
  // The page's proportions: a plot area about half as high as it is wide, within limits.
  const double plotHeight = std::clamp(std::round((view.width - 100) * 0.55), 190.0, 360.0);
  // The height above follows the width: 640 gives 540 * 0.55 = 297, while 400 would give 165 and
  // is raised to 190, and 960 would give 473 and is cut to 360.
  const ChartModel model =
      chartModel(chart, {.width = view.width, .plotHeight = plotHeight, .legendBeside = false});
  // The two options exclude each other: a file is a whole document without the pointer's layer,
  // and a chart for the page has the layer but is no document.
  return chartSvg(model, chartPalette(view.dark ? ChartScheme::Dark : ChartScheme::Light),
                  {.document = view.file, .pointerLayer = !view.file});
}

// Gives the loss of each picked cable at one frequency, which need not be the job's. The page's
// fields must still make a job, as the length and the connectors are taken from it.
std::string lossesAtJson(const CableSet& cables, const PageInput& input,
                         const std::vector<int>& picks, float frequencyMhz) {
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (!read.job) return refusalDocument(read);
  // A frequency outside the range is moved to its nearer end. The answer names the frequency
  // actually used, so the page should show that one.
  const float mhz = std::clamp(frequencyMhz, lowestFrequencyMhz, highestFrequencyMhz);
  Json losses = Json::array();
  for (int cable : picks) {
    if (!validCable(cables, input.mode, cable)) continue;
    const ResultRow row = rowAt(cables, *read.job, input.mode, cable, mhz);
    Json entry = {{"cable", cable}, {"name", row.name}, {"status", statusName(row.status)}};
    // A cable without a value here keeps its entry, and its status says why there is no loss.
    if (row.status == RowStatus::Values) entry["loss"] = hundredths(row.insertionLoss);
    losses.push_back(std::move(entry));
  }
  return Json{{"frequency", jsonNumber(mhz)}, {"losses", std::move(losses)}}.dump();
}

// Writes the budgets in the chosen format, but a refusal is JSON whatever the format, so the
// caller has to tell the two apart.
std::string budgetText(const CableSet& cables, const PageInput& input, const std::string& maxLoss,
                       Format format) {
  const PageJob read = readPageJob(cables.catalogue(), input);
  if (!read.job) return refusalDocument(read);
  LossBudget budget;
  // Read as the tool reads --max-loss, so that the page takes and refuses what the tool does.
  try {
    budget.maxLossDb = parseMaxLoss(maxLoss);
  } catch (const InputError& error) {
    return Json{{"refusals", {{"budget", escapeControlCharacters(error.what())}}},
                {"reasons", {{"budget", refusalKind(error)}}}}
        .dump();
  }
  // Read again for the unit that goes with the number, which the writer is given too. The job
  // above shows that this text can be read.
  const Frequency frequency = parseFrequency(input.frequency);
  std::ostringstream out;
  writeBudgets(out, computeBudgets(cables, frequency.mhz, connectorsOf(input), budget), frequency,
               budget, format, cables);
  return out.str();
}

}  // namespace quillons
