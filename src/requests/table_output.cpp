/*
 * Computes the loss table of one job and writes it as text, CSV or JSON. computeTable fills two
 * parallel lists, the result rows and their figures after the loss, which the writers pair by
 * index, so both must keep the same length and order. Rows without values stay in the table with
 * their status but get no loss numbers. CSV and JSON share the status names and the rounding to
 * hundredths defined at the end.
 */
#include "requests/table_output.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/fixed_texts.h"
#include "base/number_format.h"
#include "calc/job_rules.h"
#include "calc/loss.h"
#include "report/result_row_writer.h"
#include "requests/after_loss_fields.h"
#include "requests/after_loss_text.h"
#include "requests/cable_source.h"
#include "requests/text_device.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

bool insertionLoss(const ResultTable& table) {
  return table.mode == CalcMode::InsertionLossMode;
}

std::vector<int> listedCables(const ResultTable& table) {
  std::vector<int> listed;
  for (const ResultRow& row : table.rows) listed.push_back(row.cableNumber);
  return listed;
}

// The columns are chosen once from the whole table, so the CSV header and each of its rows agree
// on them.
FigureColumns figureColumns(const ResultTable& table, const CableSet& cables) {
  return figureColumnsFor(cables, listedCables(table), table.mode, table.powerWatts.has_value(),
                          table.afterLoss);
}

// The lowest bit of the code stands for end 1 and the next for end 2: a code of 3 gives both, 0 an
// empty list.
std::vector<int> unavailableEnds(const ResultRow& row) {
  std::vector<int> ends;
  if (row.unavailableCode & 1) ends.push_back(1);
  if (row.unavailableCode & 2) ends.push_back(2);
  return ends;
}

// Lays the table and the power section out in a TextDevice, whose text goes to the stream in one
// piece; the parts after it are written straight to the stream, so their order here is the order
// of the output.
void writeText(std::ostream& out, const ResultTable& table, const CableSet& cables) {
  const Catalogue& catalogue = cables.catalogue();
  const JobSpec& job = table.job;
  const FixedTexts texts = makeFixedTexts();
  TextDevice device;
  std::string heading =
      fmt::format("{} at {}, {}{}", insertionLoss(table) ? "Insertion loss" : "Attenuation",
                  frequencyWithUnit(job), plainNumberText(job.lengthValue).substr(1),
                  shortUnitText(job.lengthUnit));
  if (insertionLoss(table)) {
    heading += fmt::format(", connector #1 {}, connector #2 {}",
                           catalogue.connectors[static_cast<std::size_t>(job.connector1)].name,
                           catalogue.connectors[static_cast<std::size_t>(job.connector2)].name);
  }
  device.writeText(heading);
  device.lineEnd();
  device.lineEnd();
  writeColumnHeadings(device, table.mode, job.lengthUnit, texts);
  std::vector<int> listed;
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const ResultRow& row = table.rows[i];
    listed.push_back(row.cableNumber);
    // The user's cables stand apart from the maker's, each marked.
    const bool firstUserCable =
        cables.isUser(row.cableNumber) && (i == 0 || !cables.isUser(table.rows[i - 1].cableNumber));
    // A blank line opens the user's cables once, however many follow, while the catalogue's cables
    // get one wherever startsGroup asks for it.
    if (firstUserCable || (!cables.isUser(row.cableNumber) && startsGroup(row.cableNumber)))
      device.lineEnd();
    // The marked name goes into a copy, so the table's own row keeps the plain name that CSV and
    // JSON write.
    ResultRow shown = row;
    const std::string name = markedName(cables, row.cableNumber, table.mode);
    shown.name = name;
    writeResultRow(device, shown, table.mode);
  }
  device.writeText(texts.doubleRule);
  device.lineEnd();

  if (table.powerWatts) {
    device.lineEnd();
    // dBm is ten times the logarithm of the power in milliwatts, hence the factor of 1000: 100 W
    // is 50.00 dBm.
    device.writeText(fmt::format("POWER OUT for {} W in ({:.2f} dBm)", *table.powerWatts,
                                 10 * std::log10(*table.powerWatts * 1000)));
    device.lineEnd();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const ResultRow& row = table.rows[i];
      // Skipped rows still count in i, which keeps afterLossRows[i] with its row.
      if (row.status != RowStatus::Values) continue;
      // The loss comes from insertionLoss in both modes, although the CSV and JSON show that
      // figure by name only in insertion loss mode.
      const PowerOut power = powerOutOf(*table.powerWatts, row.insertionLoss);
      device.writeText(fmt::format("   {:<12}{:>14.4f} W{:>12.2f} dBm",
                                   markedName(cables, row.cableNumber, table.mode), power.watts,
                                   power.dbm) +
                       ratingText(table.afterLossRows[i].cable));
      device.lineEnd();
    }
  }
  out << device.text();
  writeAfterLossText(out, table, cables);
  // Not through the device: a long file name must not wrap at column 80.
  if (const std::string note = userCableNote(cables, listed); !note.empty()) out << note << '\n';
}

// The header and the rows test the same three conditions (source, insertion loss, power), so a
// column added to one must be added to the other under the same condition, also in the branch for
// rows without values.
void writeCsv(std::ostream& out, const ResultTable& table, const CableSet& cables) {
  const bool il = insertionLoss(table);
  const bool source = showsSource(cables);
  // Every line carries the job's frequency and length with its unit, so no line can be misread.
  const std::string job =
      fmt::format("{},{},{},", csvNumber(table.job.frequencyMhz), csvNumber(table.job.lengthValue),
                  lengthUnitName(table.job.lengthUnit));
  const FigureColumns figures = figureColumns(table, cables);
  out << "frequencyMhz,length,lengthUnit,cable,name," << (source ? "source," : "") << "status,"
      << (il ? "unavailable," : "") << "attenuationPer100,totalAttenuation,"
      << (il ? "insertionLoss," : "") << "efficiency"
      << (table.powerWatts ? ",powerOutWatts,powerOutDbm" : "");
  for (std::string_view column : figureColumnNames(figures)) out << ',' << column;
  out << "\r\n";
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const ResultRow& row = table.rows[i];
    out << job << row.cableNumber << ',' << csvField(row.name) << ',';
    if (source) out << sourceName(cables, row.cableNumber) << ',';
    out << statusName(row.status) << ',';
    if (il) {
      const std::vector<int> ends = unavailableEnds(row);
      // Two ends share one field, parted by a space, so that the field needs no quotes; it is
      // empty when no end is unavailable.
      out << (ends.size() == 2 ? "1 2" : ends.empty() ? "" : std::to_string(ends[0])) << ',';
    }
    if (row.status == RowStatus::Values) {
      out << hundredthsText(row.attenuationPer100) << ',' << hundredthsText(row.totalAttenuation)
          << ',';
      if (il) out << hundredthsText(row.insertionLoss) << ',';
      out << hundredthsText(row.efficiency);
      if (table.powerWatts) {
        const PowerOut power = powerOutOf(*table.powerWatts, row.insertionLoss);
        out << fmt::format(",{:.4f},{:.2f}", power.watts, power.dbm);
      }
    } else {
      // Empty fields keep the later columns in place: four figures in insertion loss mode need
      // three commas, three figures need two, and the power adds two fields, each with its comma
      // in front.
      out << (il ? ",,," : ",,") << (table.powerWatts ? ",," : "");
    }
    // No comma is written before the figures here, so csvFigureFields has to bring its own.
    out << csvFigureFields(figures, csvValuesOf(table.afterLossRows[i])) << "\r\n";
  }
}

// Builds the whole document in memory and writes it at the end. The JSON type keeps keys in the
// order they are added, so the order of these statements is the order of the output.
void writeJson(std::ostream& out, const ResultTable& table, const CableSet& cables) {
  const Catalogue& catalogue = cables.catalogue();
  const JobSpec& job = table.job;
  Json document;
  document["mode"] = insertionLoss(table) ? "insertion-loss" : "attenuation";
  // A list of pairs that each start with a string becomes a JSON object, whereas the two plain
  // connector names further down become an array.
  document["frequency"] = {{"typed", job.frequencyText},
                           {"unit", job.frequencyUnit == FrequencyUnit::GHz ? "GHz" : "MHz"},
                           {"mhz", jsonNumber(job.frequencyMhz)}};
  document["length"] = {{"value", jsonNumber(job.lengthValue)},
                        {"unit", lengthUnitName(job.lengthUnit)}};
  if (insertionLoss(table)) {
    document["connectors"] = {catalogue.connectors[static_cast<std::size_t>(job.connector1)].name,
                              catalogue.connectors[static_cast<std::size_t>(job.connector2)].name};
  }
  document["lengthClass"] = job.lengthClass;
  if (cables.user()) document["userCatalogue"] = cables.user()->source;
  if (table.powerWatts) {
    // The watts stay as given, while the dBm are rounded to two decimals: 5 W is 36.9897 dBm and
    // is written as 36.99.
    document["powerIn"] = {
        {"watts", *table.powerWatts},
        {"dbm", std::round(10 * std::log10(*table.powerWatts * 1000) * 100) / 100}};
  }
  if (const auto& load = table.afterLoss.load; load && load->returnLossDb)
    document["loadReturnLoss"] = jsonNumber(*load->returnLossDb);
  Json rows = Json::array();
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const ResultRow& row = table.rows[i];
    const RowAfterLoss& figures = table.afterLossRows[i];
    Json entry = {{"cable", row.cableNumber}, {"name", row.name}};
    if (showsSource(cables)) entry["source"] = sourceName(cables, row.cableNumber);
    entry["status"] = statusName(row.status);
    // Unlike the CSV, where the column stands in each row of an insertion loss table, the key
    // appears only with this status.
    if (row.status == RowStatus::ConnectorNotAvailable) entry["unavailable"] = unavailableEnds(row);
    if (row.status == RowStatus::Values) {
      // These are numbers and not text, so trailing zeros are dropped: 1.50 in the CSV is 1.5
      // here.
      entry["attenuationPer100"] = hundredths(row.attenuationPer100);
      entry["totalAttenuation"] = hundredths(row.totalAttenuation);
      if (insertionLoss(table)) entry["insertionLoss"] = hundredths(row.insertionLoss);
      entry["efficiency"] = hundredths(row.efficiency);
      if (table.powerWatts) {
        const PowerOut power = powerOutOf(*table.powerWatts, row.insertionLoss);
        entry["powerOutWatts"] = power.watts;
        entry["powerOutDbm"] = power.dbm;
      }
      addRowAfterLossJson(entry, figures);
    }
    rows.push_back(std::move(entry));
  }
  document["rows"] = std::move(rows);
  out << document.dump(2) << '\n';
}

}  // namespace

// A float as the shortest decimal that reads back as it, in JSON; whole numbers stay integers.
nlohmann::ordered_json jsonNumber(float value) {
  // Going through the text avoids the digits a direct conversion would bring: 0.1f widened to a
  // double prints as 0.10000000149011612, but read back from "0.1" it prints as 0.1.
  const double shortest = std::stod(fmt::format("{}", value));
  // Without the cast 2400 would be written as 2400.0. The bound keeps the value well within the
  // range of the integer type.
  if (shortest == std::floor(shortest) && std::fabs(shortest) < 1e15)
    return static_cast<std::int64_t>(shortest);
  return shortest;
}

// One calculator serves all the cables of the mode. Each pass adds one entry to both lists, which
// is what lets the writers use one index for the two.
ResultTable computeTable(const CableSet& cables, const JobSpec& job, CalcMode mode,
                         std::optional<double> powerWatts, const AfterLossRequest& afterLoss) {
  ResultTable table{mode, job, {}, powerWatts, afterLoss, {}};
  RowCalculator calculator(cables, job, mode);
  for (int cable : cables.cablesOf(mode)) {
    // The reference is used only within this pass, as adding the next row may move the rows in
    // memory.
    const ResultRow& row = table.rows.emplace_back(calculator.row(cable));
    table.afterLossRows.push_back(rowAfterLoss(cables, job, mode, row, powerWatts, afterLoss));
  }
  return table;
}

// There is no default case, so a format without a case of its own here would write nothing.
void writeTable(std::ostream& out, const ResultTable& table, const CableSet& cables,
                Format format) {
  switch (format) {
    case Format::Text:
      return writeText(out, table, cables);
    case Format::Csv:
      return writeCsv(out, table, cables);
    case Format::Json:
    case Format::Ndjson:      // offered to sweeps only
    case Format::Correction:  // offered to sweeps only
    case Format::Touchstone:  // offered to sweeps only
      return writeJson(out, table, cables);
  }
}

// These words are the status values in both CSV and JSON, so changing one changes both outputs.
// The return after the switch covers a value outside the listed ones.
std::string_view statusName(RowStatus status) {
  switch (status) {
    case RowStatus::Values:
      return "ok";
    case RowStatus::FrequencyTooHigh:
      return "frequency-too-high";
    case RowStatus::ConnectorNotAvailable:
      return "connector-not-available";
    case RowStatus::NoConnectorData:
      return "no-connector-data";
  }
  return "ok";
}

// Quotes a field only if it holds a comma, a quote or a line break, and doubles the quotes inside
// it: a"b becomes "a""b".
std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string csvNumber(float value) {
  return fmt::format("{}", value);  // the shortest decimal that reads back, 300000 as 300000
}

// Rounds to whole hundredths with halves away from zero: 1.125 becomes 113 units and is written as
// 1.13. The negated comparison also sends a NaN to fmt, so that it never reaches llround.
std::string hundredthsText(float value) {
  // A float this large is a whole number, written exactly.
  if (!(std::fabs(value) < largestHundredthsValue)) return fmt::format("{:.2f}", value);
  const long long units = std::llround(static_cast<double>(value) * 100);
  const long long whole = std::llabs(units) / 100;
  // The sign is written apart because the whole part may be 0: -0.05 is -5 units, whole 0, and
  // would otherwise lose its minus. A value that rounds to 0 units, such as -0.004, gets none.
  return fmt::format("{}{}.{:02}", units < 0 ? "-" : "", whole, std::llabs(units) % 100);
}

// Rounds as hundredthsText does, so that JSON and CSV show the same value. Dividing the whole
// count by 100 in double gives the double closest to the decimal, which prints without stray
// digits.
double hundredths(float value) {
  if (!(std::fabs(value) < largestHundredthsValue)) return value;  // a whole number
  return static_cast<double>(std::llround(static_cast<double>(value) * 100)) / 100;
}

}  // namespace quillons
