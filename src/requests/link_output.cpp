/*
 * Writes a computed link as an aligned text table, a CSV table or a JSON document. writeLink picks
 * the writer from the format, and the writers do no link calculation: losses, powers and delays
 * come finished in the LinkResult. CSV and JSON pass the total through totalOf and then
 * totalCsvFields or totalJson, which the link sweep uses too, so a change to those two shows in
 * both outputs. The optional parts of the result (power, load, delay) decide which lines, columns
 * and keys appear.
 */
#include "requests/link_output.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "base/number_format.h"
#include "requests/after_loss_fields.h"
#include "requests/cable_source.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// The number is a zero-based index into the catalogue's connectors and must be in range before it
// comes here; the cast would turn a negative one into a huge index.
std::string connectorName(const CableSet& cables, int connector) {
  return cables.catalogue().connectors[static_cast<std::size_t>(connector)].name;
}

// A frequency or a length as it reads back: the shortest decimal of the float, with its unit.
std::string frequencyText(const Frequency& frequency) {
  // The digits go out as typed, without conversion: "2.4" in GHz gives "2.4GHz", not "2400MHz". A
  // unit other than GHz is written as MHz.
  return frequency.typed + (frequency.unit == FrequencyUnit::GHz ? "GHz" : "MHz");
}
std::string lengthText(const Length& length) {
  return csvNumber(length.value) + std::string(lengthUnitName(length.unit));
}
// As the screens write a length: "50 Ft", ".5 m".
std::string shownLength(const Length& length) {
  // substr(1) drops the first character of plainNumberText's result, so that text must not be
  // empty: substr would throw.
  return plainNumberText(length.value).substr(1) + std::string(shortUnitText(length.unit));
}

// Scales, rounds to a whole number and scales back, with halves going away from zero: 1.237 to 2
// decimals is 123.7, then 124, then 1.24. It serves the JSON, where the figures stay numbers.
double rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// A float as the shortest decimal that reads back as it; whole numbers stay integers.
Json jsonFloat(float value) {
  // Going through the text avoids the digits that widening a float brings in: 0.4f cast straight
  // to double would be written 0.4000000059604645, while "0.4" read as a double is written 0.4.
  const double shortest = std::stod(fmt::format("{}", value));
  // 2400 is written 2400 and not 2400.0. The bound keeps the cast within 64 bits and also turns
  // infinity away; NaN fails the first test, since it equals nothing.
  if (shortest == std::floor(shortest) && std::fabs(shortest) < 1e15)
    return static_cast<std::int64_t>(shortest);
  return shortest;
}

// Both words are passed in because "losses" is not "loss" with an s. Zero takes the plural.
std::string plural(std::size_t count, const char* one, const char* many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

// A fixed loss as given: two decimals, or more where it has them.
std::string lossText(float db) {
  const std::string shortest = fmt::format("{}", db);
  // The length from the point on counts the point itself, so more than 3 means three decimals or
  // more: "0.125" gives 4 and stays as it is, "0.25" gives 3 and "0.4" gives 2, and both go to
  // hundredthsText.
  const auto point = shortest.find('.');
  return point != std::string::npos && shortest.size() - point > 3 ? shortest : hundredthsText(db);
}

// The load's mismatch on the total, and the chain's delay, under the link.
void writeAfterLossText(std::ostream& out, const LinkResult& link) {
  if (const auto& load = link.load) {
    out << fmt::format("\nWITH A LOAD OF SWR {}: {} dB in all, {} dB more; input SWR {}\n",
                       swrText(load->load.swr), hundredthsText(load->mismatch.totalLossWithLoad),
                       hundredthsText(load->mismatch.mismatchLoss),
                       swrText(load->mismatch.inputSwr));
    // The watts are optional on their own, because a load can be given without an input power.
    if (const auto& powers = load->powers) {
      out << fmt::format("   {:.4f} W reflected at the input, {:.4f} W to the load\n",
                         powers->reflectedWatts, powers->toLoadWatts);
    }
  }
  if (const auto& electrical = link.electricalLength) {
    out << fmt::format("\nDELAY {:.2f} ns: {:.2f} degrees, {:.2f} wavelengths", electrical->delayNs,
                       electrical->degrees, electrical->wavelengths);
    // The lambda dereferences velocityFactor without a test. This relies on electricalLength being
    // set only when the segments all have a velocity factor, a rule that the code filling the
    // result must keep.
    const bool given = std::any_of(link.segments.begin(), link.segments.end(), [](const auto& s) {
      return s.figures.velocityFactor->source == VelocityFactorSource::CommandLine;
    });
    out << (given ? " (velocity factor from --velocity-factor)\n" : "\n");
  } else if (std::any_of(link.segments.begin(), link.segments.end(),
                         [](const LinkSegment& s) { return s.figures.velocityFactor; })) {
    // Reached when some segments have a velocity factor but the link has no delay. If none has
    // one, nothing is said about delay.
    out << "\nNo delay for the link: not every segment has a velocity factor.\n";
  }
}

// Prints from top to bottom: heading, one row per segment, the fixed losses, totals, the junction
// table, power, the load and delay lines, and last the note on user cables. Parts without data are
// left out together with their headings.
void writeText(std::ostream& out, const LinkResult& link, const CableSet& cables) {
  const LinkRequest& request = link.request;
  out << fmt::format("Link at {}{}: {}", request.frequency.typed, unitText(request.frequency.unit),
                     plural(link.segments.size(), "segment", "segments"));
  if (!request.losses.empty())
    out << " and " << plural(request.losses.size(), "fixed loss", "fixed losses");
  out << "\n\n";
  // One format serves the two heading rows and the segment rows, which is why the lambda takes
  // fields of differing types. The widths add up to 80 columns, as do the space and 79 dashes of
  // the rule below. They are minimum widths: a longer text pushes the rest of its row to the
  // right.
  const auto row = [&](auto... fields) {
    out << fmt::format("{:>4} {:<16}{:>10}  {:<17}{:>7}{:>7}{:>8}{:>8}\n", fields...);
  };
  row("", "", "", "", "ATTEN.", "ATTEN.", "INS.", "EFFIC.");
  row("SEG", "CABLE", "LENGTH", "CONNECTORS", "dB/100", "dB", "LOSS dB", "%");
  std::vector<int> listed;
  for (std::size_t i = 0; i < link.segments.size(); ++i) {
    const LinkSegment& segment = link.segments[i];
    // The cable numbers are collected in row order, repeats included, for the user cable note at
    // the end.
    listed.push_back(segment.request.cable);
    row(i + 1, markedName(cables, segment.request.cable, CalcMode::InsertionLossMode),
        shownLength(segment.request.length),
        connectorName(cables, segment.request.connector1) + "-" +
            connectorName(cables, segment.request.connector2),
        hundredthsText(segment.row.attenuationPer100), hundredthsText(segment.row.totalAttenuation),
        hundredthsText(segment.row.insertionLoss), hundredthsText(segment.row.efficiency));
  }
  // lossesDb runs parallel to request.losses: the label comes from the request, the figure from
  // the result, since a loss given as points has its value at the link's frequency there. The 5 +
  // 59 + 8 columns end at column 72, right under the INS. LOSS column.
  for (std::size_t i = 0; i < request.losses.size(); ++i)
    out << fmt::format("     {:<59}{:>8}\n", request.losses[i].label, lossText(link.lossesDb[i]));
  out << ' ' << std::string(79, '-') << '\n';
  out << fmt::format("     {:<59}{:>8} dB\n", "TOTAL INSERTION LOSS",
                     hundredthsText(link.totalLoss));
  out << fmt::format("     {:<59}{:>8} %\n", "TOTAL EFFICIENCY", hundredthsText(link.efficiency));
  if (!link.junctions.empty()) {
    // The label is 8 columns narrower than on the lines above to make room for the lowest loss.
    // That one ends at column 64, " to " takes 4, and a highest loss of four characters such as
    // "1.23" ends at column 72 again, under the total.
    out << fmt::format(
        "     {:<51}{:>8} to {} dB\n",
        "WITH THE MISMATCH AT " + plural(link.junctions.size(), "JUNCTION", "JUNCTIONS"),
        hundredthsText(link.lowestLoss), hundredthsText(link.highestLoss));
  }
  out << "\nATTEN. dB/100 is per 100 of the segment's length unit: feet or metres.\n";
  if (!link.junctions.empty()) {
    // The range is not symmetrical. With VSWR 3 on both sides each |G| is 2 / 4 = 0.5 and the
    // product 0.25, so the total can fall by 1.94 dB but rise by 2.50 dB.
    out << "\nAt junction n-(n+1) connector #2 of segment n faces connector #1 of segment n+1,\n"
           "each with the VSWR its insertion loss uses, |G| = (VSWR - 1) / (VSWR + 1). The\n"
           "mismatch can lower the total by 20 log10(1 + |Ga||Gb|) dB and raise it by\n"
           "-20 log10(1 - |Ga||Gb|) dB.\n\n";
    const auto junctionRow = [&](auto... fields) {
      out << fmt::format("{:>9}  {:<10}{:>6}{:>8}  {:<10}{:>6}{:>8}{:>8}{:>8}\n", fields...);
    };
    junctionRow("JUNCTION", "CONNECTOR", "VSWR", "|G|", "CONNECTOR", "VSWR", "|G|", "LESS dB",
                "MORE dB");
    for (const LinkJunction& junction : link.junctions) {
      // junction.after counts segments from 1, the vector from 0: after = 1 joins segments[0] and
      // segments[1]. It must therefore lie between 1 and the number of segments less one.
      const LinkSegment& a = link.segments[static_cast<std::size_t>(junction.after - 1)];
      const LinkSegment& b = link.segments[static_cast<std::size_t>(junction.after)];
      // Side a shows its second connector and side b its first, the two that face each other. The
      // signs are part of the format, so lessDb and moreDb must both come as amounts of zero or
      // more.
      junctionRow(
          fmt::format("{}-{}", junction.after, junction.after + 1),
          connectorName(cables, a.request.connector2), fmt::format("{:.2f}", junction.vswrA),
          fmt::format("{:.4f}", junction.reflectionA), connectorName(cables, b.request.connector1),
          fmt::format("{:.2f}", junction.vswrB), fmt::format("{:.4f}", junction.reflectionB),
          fmt::format("-{:.2f}", junction.lessDb), fmt::format("+{:.2f}", junction.moreDb));
    }
  }
  // powerOut answers for a whole group: powerWatts and powerIn, and with junctions powerOutLowest
  // and powerOutHighest, are dereferenced with no test of their own. Code that fills a LinkResult
  // must set them together.
  if (link.powerOut) {
    out << fmt::format("\nPOWER OUT for {} W in ({:.2f} dBm): {:.4f} W ({:.2f} dBm)\n",
                       *request.powerWatts, link.powerIn->dbm, link.powerOut->watts,
                       link.powerOut->dbm);
    if (!link.junctions.empty()) {
      out << fmt::format("   with the mismatch {:.4f} to {:.4f} W\n", link.powerOutLowest->watts,
                         link.powerOutHighest->watts);
    }
  }
  writeAfterLossText(out, link);
  if (const std::string note = userCableNote(cables, listed); !note.empty())
    out << '\n' << note << '\n';
}

// Gives addCableCsv a fresh list to fill and returns it, so that a segment's figures fit into the
// chain of set calls as one setAll.
CsvValues cableValues(const CableFigures& figures) {
  CsvValues values;
  addCableCsv(values, figures);
  return values;
}

// One line of the link's CSV, its fields set by column name and empty where they do not apply.
class CsvLine {
 public:
  // The columns are held by reference: the list must outlive the line and must not change while
  // the line is in use. writeCsv completes its columns before it makes the first line.
  explicit CsvLine(const std::vector<std::string_view>& columns)
      : columns_(columns), fields_(columns.size()) {}
  // Setting a column again replaces its value. The value is stored as it comes, so text that may
  // hold a comma or a quote has to go through csvField first.
  CsvLine& set(std::string_view column, std::string value) {
    const auto at = std::find(columns_.begin(), columns_.end(), column);
    // For a name that is not a column, find returns the end, the index equals the size and at()
    // throws. A misspelt or forgotten column thus stops the output instead of losing a value.
    fields_.at(static_cast<std::size_t>(at - columns_.begin())) = std::move(value);
    return *this;
  }
  CsvLine& setAll(const CsvValues& values) {
    for (const auto& [column, value] : values) set(column, value);
    return *this;
  }
  // Fields that were not set are written empty, so the line has as many fields as the heading.
  void writeTo(std::ostream& out) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) out << (i == 0 ? "" : ",") << fields_[i];
    out << "\r\n";
  }

 private:
  const std::vector<std::string_view>& columns_;
  std::vector<std::string> fields_;
};

// A column means one thing on every line: a junction's lowestChange and highestChange are how far
// it can move the total down and up, the total's lowestLoss and highestLoss the range of the total
// itself.
void writeCsv(std::ostream& out, const LinkResult& link, const CableSet& cables) {
  // clang-format off
  std::vector<std::string_view> columns = {
      "frequencyMhz", "kind", "item", "cable", "name", "source", "length", "lengthUnit",
      "connector1", "connector2", "vswr1", "vswr2", "attenuationPer100", "totalAttenuation",
      "insertionLoss", "efficiency", "lowestChange", "highestChange", "lowestLoss", "highestLoss"};
  // clang-format on
  if (link.powerOut) {
    // These names must match the ones totalCsvFields gives with a power, or setting the total line
    // throws.
    columns.insert(columns.end(),
                   {"powerOutWatts", "powerOutDbm", "powerOutWattsLowest", "powerOutWattsHighest"});
  }
  // The figures after the loss, after every column that was there before.
  FigureColumns figures;
  figures.load = link.load.has_value();
  // The watts at the load need both a load and an input power; with a load alone their columns are
  // left out.
  figures.loadPowers = figures.load && link.powerOut;
  // One segment with a velocity factor is enough for the phase columns, even if the link as a
  // whole has no delay; the total's delay fields then stay empty.
  figures.phase = std::any_of(link.segments.begin(), link.segments.end(),
                              [](const LinkSegment& s) { return s.figures.velocityFactor; });
  columns.insert(columns.end(), {"reflectiveLoss", "connectorLoss"});
  for (std::string_view column : figureColumnNames(figures)) columns.push_back(column);
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i == 0 ? "" : ",") << columns[i];
  out << "\r\n";
  const std::string frequency = csvNumber(link.request.frequency.mhz);
  // Starts a line with the frequency and the kind filled in. Items count from 1, so 0 is free to
  // mean "no item" and leaves the field empty, as on the total line.
  const auto line = [&](std::string_view kind, std::size_t item) {
    CsvLine csv(columns);
    csv.set("frequencyMhz", frequency).set("kind", std::string(kind));
    if (item != 0) csv.set("item", std::to_string(item));
    return csv;
  };
  for (std::size_t i = 0; i < link.segments.size(); ++i) {
    const LinkSegment& segment = link.segments[i];
    const int cable = segment.request.cable;
    // The line is a temporary that lives to the end of the statement, so the chain must finish
    // with writeTo here. VSWRs and the length keep their shortest decimal, while the computed row
    // figures have two decimals.
    line("segment", i + 1)
        .set("cable", std::to_string(cable))
        .set("name", csvField(cables.premiumName(cable)))
        .set("source", std::string(sourceName(cables, cable)))
        .set("length", csvNumber(segment.request.length.value))
        .set("lengthUnit", std::string(lengthUnitName(segment.request.length.unit)))
        .set("connector1", csvField(connectorName(cables, segment.request.connector1)))
        .set("connector2", csvField(connectorName(cables, segment.request.connector2)))
        .set("vswr1", csvNumber(segment.vswr1))
        .set("vswr2", csvNumber(segment.vswr2))
        .set("attenuationPer100", hundredthsText(segment.row.attenuationPer100))
        .set("totalAttenuation", hundredthsText(segment.row.totalAttenuation))
        .set("insertionLoss", hundredthsText(segment.row.insertionLoss))
        .set("efficiency", hundredthsText(segment.row.efficiency))
        .set("reflectiveLoss", hundredthsText(segment.breakdown.reflectiveLoss))
        .set("connectorLoss", hundredthsText(segment.breakdown.connectorLoss))
        .setAll(cableValues(segment.figures))
        .writeTo(out);
  }
  for (std::size_t i = 0; i < link.request.losses.size(); ++i) {
    const FixedLoss& loss = link.request.losses[i];
    // A fixed loss has no columns of its own: its label goes under name and its dB at the link's
    // frequency under insertionLoss.
    line("loss", i + 1)
        .set("name", csvField(loss.label))
        .set("insertionLoss", csvNumber(link.lossesDb[i]))
        .writeTo(out);
  }
  for (const LinkJunction& junction : link.junctions) {
    const LinkSegment& a = link.segments[static_cast<std::size_t>(junction.after - 1)];
    const LinkSegment& b = link.segments[static_cast<std::size_t>(junction.after)];
    // The connector columns change meaning here: connector1 is the second connector of the segment
    // before the junction and connector2 the first of the one after it. The item is the number of
    // the segment before, so item 2 is junction 2-3.
    line("junction", static_cast<std::size_t>(junction.after))
        .set("connector1", csvField(connectorName(cables, a.request.connector2)))
        .set("connector2", csvField(connectorName(cables, b.request.connector1)))
        .set("vswr1", csvNumber(junction.vswrA))
        .set("vswr2", csvNumber(junction.vswrB))
        .set("lowestChange", fmt::format("-{:.2f}", junction.lessDb))
        .set("highestChange", fmt::format("{:.2f}", junction.moreDb))
        .writeTo(out);
  }
  CsvLine total = line("total", 0);
  // A field added to totalCsvFields needs a column above as well, because set throws on an unknown
  // name.
  for (const auto& [column, value] : totalCsvFields(totalOf(link))) total.set(column, value);
  total.writeTo(out);
}

void writeJson(std::ostream& out, const LinkResult& link, const CableSet& cables) {
  const LinkRequest& request = link.request;
  // The ordered JSON type keeps keys as they are inserted, so the order of the statements below is
  // the order in the output.
  Json document;
  // This text is what a link file reads back; frequencyMhz beside it is the converted number.
  document["frequency"] = frequencyText(request.frequency);
  document["frequencyMhz"] = jsonFloat(request.frequency.mhz);
  if (cables.user()) document["userCatalogue"] = cables.user()->source;
  Json segments = Json::array();
  for (const LinkSegment& segment : link.segments) {
    const int cable = segment.request.cable;
    // Braces around pairs that start with a string make an object, while the plain lists under
    // connectors and vswr make arrays.
    segments.push_back({{"cable", cables.premiumName(cable)},
                        {"length", lengthText(segment.request.length)},
                        {"connectors",
                         {connectorName(cables, segment.request.connector1),
                          connectorName(cables, segment.request.connector2)}},
                        {"cableNumber", cable},
                        {"source", sourceName(cables, cable)},
                        {"lengthClass", segment.job.lengthClass},
                        {"vswr", {jsonFloat(segment.vswr1), jsonFloat(segment.vswr2)}},
                        {"attenuationPer100", hundredths(segment.row.attenuationPer100)},
                        {"totalAttenuation", hundredths(segment.row.totalAttenuation)},
                        {"insertionLoss", hundredths(segment.row.insertionLoss)},
                        {"efficiency", hundredths(segment.row.efficiency)}});
    // The reference stays good until the next push_back, which may move the elements, so the
    // segment must be completed within this turn of the loop.
    Json& written = segments.back();
    written["reflectiveLoss"] = hundredths(segment.breakdown.reflectiveLoss);
    written["connectorLoss"] = hundredths(segment.breakdown.connectorLoss);
    addCableJson(written, segment.figures);
  }
  document["segments"] = std::move(segments);
  Json losses = Json::array();
  for (std::size_t i = 0; i < request.losses.size(); ++i) {
    const FixedLoss& loss = request.losses[i];
    // Without points the loss is one number that holds at any frequency, so it is written just as
    // given.
    if (loss.points.empty()) {
      losses.push_back({{"db", jsonFloat(loss.db)}, {"label", loss.label}});
      continue;
    }
    // The points as a link file gives them, and beside them the loss at the link's frequency.
    Json points = Json::array();
    for (const LossPoint& point : loss.points)
      points.push_back({{"mhz", jsonFloat(point.mhz)}, {"db", jsonFloat(point.db)}});
    losses.push_back({{"db", std::move(points)},
                      {"label", loss.label},
                      {"dbAtFrequency", hundredths(link.lossesDb[i])}});
  }
  document["losses"] = std::move(losses);
  if (request.powerWatts) {
    // power repeats the given text, unit included, so that it reads back; powerIn holds the same
    // power worked out in watts and dBm.
    document["power"] = request.powerText;
    document["powerIn"] = {{"watts", *request.powerWatts}, {"dbm", rounded(link.powerIn->dbm, 2)}};
  }
  // In the link's words, so that the file reads back as the same link.
  const AfterLossArguments& given = request.afterLossText;
  // An empty text stands for an argument that was not given, and its key is left out.
  if (!given.loadSwr.empty()) document["loadSwr"] = given.loadSwr;
  if (!given.loadReturnLoss.empty()) document["loadReturnLoss"] = given.loadReturnLoss;
  if (!given.velocityFactor.empty()) document["velocityFactor"] = given.velocityFactor;
  Json junctions = Json::array();
  for (const LinkJunction& junction : link.junctions) {
    // segments names the two neighbours counted from 1, so after = 1 gives [1, 2]. The pairs under
    // vswr and reflection follow the same order.
    junctions.push_back(
        {{"segments", {junction.after, junction.after + 1}},
         {"vswr", {jsonFloat(junction.vswrA), jsonFloat(junction.vswrB)}},
         {"reflection", {rounded(junction.reflectionA, 4), rounded(junction.reflectionB, 4)}},
         {"lessDb", rounded(junction.lessDb, 2)},
         {"moreDb", rounded(junction.moreDb, 2)}});
  }
  document["junctions"] = std::move(junctions);
  Json total = totalJson(totalOf(link));
  document["total"] = std::move(total);
  out << document.dump(2) << '\n';
}

}  // namespace

// Builds the list in a fixed order, with optional groups appended after the four losses and
// efficiency figures. The sweep takes its heading from the names and its rows from the values, so
// the order is part of the output format. Powers have four decimals in watts and two in dBm.
std::vector<std::pair<std::string, std::string>> totalCsvFields(const LinkTotal& total) {
  std::vector<std::pair<std::string, std::string>> fields = {
      {"insertionLoss", hundredthsText(total.totalLoss)},
      {"efficiency", hundredthsText(total.efficiency)},
      {"lowestLoss", hundredthsText(total.lowestLoss)},
      {"highestLoss", hundredthsText(total.highestLoss)}};
  if (total.powerOut) {
    fields.insert(fields.end(),
                  {{"powerOutWatts", fmt::format("{:.4f}", total.powerOut->watts)},
                   {"powerOutDbm", fmt::format("{:.2f}", total.powerOut->dbm)},
                   {"powerOutWattsLowest", fmt::format("{:.4f}", total.powerOutLowest->watts)},
                   {"powerOutWattsHighest", fmt::format("{:.4f}", total.powerOutHighest->watts)}});
  }
  if (total.load) {
    CsvValues values;
    addLoadCsv(values, *total.load);
    for (auto& [column, value] : values) fields.emplace_back(column, std::move(value));
  }
  if (const auto& electrical = total.electricalLength) {
    fields.insert(fields.end(),
                  {{"delayNs", fmt::format("{:.2f}", electrical->delayNs)},
                   {"electricalLengthDegrees", fmt::format("{:.2f}", electrical->degrees)},
                   {"electricalLengthWavelengths", fmt::format("{:.2f}", electrical->wavelengths)}});
  }
  return fields;
}

// The counterpart of totalCsvFields with numbers instead of texts: a new figure belongs in both,
// under the same name and the same condition.
nlohmann::ordered_json totalJson(const LinkTotal& total) {
  Json json = {{"insertionLoss", hundredths(total.totalLoss)},
               {"efficiency", hundredths(total.efficiency)},
               {"lowestLoss", hundredths(total.lowestLoss)},
               {"highestLoss", hundredths(total.highestLoss)}};
  if (total.powerOut) {
    json["powerOutWatts"] = rounded(total.powerOut->watts, 4);
    json["powerOutDbm"] = rounded(total.powerOut->dbm, 2);
    json["powerOutWattsLowest"] = rounded(total.powerOutLowest->watts, 4);
    json["powerOutWattsHighest"] = rounded(total.powerOutHighest->watts, 4);
  }
  if (total.load) addLoadJson(json, *total.load);
  if (const auto& electrical = total.electricalLength) {
    // The delay figures go in as the result holds them; the CSV writes them with two decimals.
    json["delayNs"] = electrical->delayNs;
    json["electricalLengthDegrees"] = electrical->degrees;
    json["electricalLengthWavelengths"] = electrical->wavelengths;
  }
  return json;
}

// The formats that a link does not offer share the JSON branch, so the switch has an answer for
// them too. It has no default, which lets a compiler warn when a Format is added and not handled.
void writeLink(std::ostream& out, const LinkResult& link, const CableSet& cables, Format format) {
  switch (format) {
    case Format::Text:
      return writeText(out, link, cables);
    case Format::Csv:
      return writeCsv(out, link, cables);
    case Format::Json:
    case Format::Ndjson:      // not offered to a link
    case Format::Correction:  // not offered to a link
    case Format::Touchstone:  // not offered to a link
      return writeJson(out, link, cables);
  }
}

}  // namespace quillons
