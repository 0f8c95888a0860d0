/*
 * Checks what the page's functions return against what the command-line tool produces for the same
 * request. Most tests build the page's fields and the matching tool arguments side by side, run
 * the tool through toolText, and compare stdout byte for byte or the refusal word for word. JSON
 * answers are parsed before single values are checked, and chart SVG is taken apart by regular
 * expressions so that its lines can be compared with the chart's JSON or with the tool's plot.
 * Literal numbers are pinned in a few places, so that page and tool cannot drift together
 * unnoticed. User cables come from a shelf text, which is also written to a temporary folder where
 * the tool has to read it by path.
 */
#include "web/page_model.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/job_rules.h"
#include "catalogue/load_catalogue.h"
#include "requests/chart_palette.h"
#include "testing/test_folder.h"
#include "testing/tool_run.h"
#include "web/page_rules.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

// Short names keep the PageInput initialisers on one line. Those are positional: mode, frequency,
// length, connector1, connector2, so a field added in the middle of the struct would shift every
// case here.
constexpr auto il = CalcMode::InsertionLossMode;
constexpr auto att = CalcMode::AttenuationMode;

// What the tool writes for the same arguments: stdout, or the refusal without the tool's name.
std::string toolText(std::vector<std::string> arguments, bool refused = false) {
  // The exit status is checked as well as the text: 2 for a refusal, 0 for success. The check does
  // not stop the function, so a wrong status is reported together with stderr and the comparison
  // in the caller still runs.
  const Outcome run = quillons(std::move(arguments));
  EXPECT_EQ(run.status, refused ? 2 : 0) << run.err;
  if (!refused) return run.out;
  // A refusal is expected as one line, "quillons: " followed by the words and a newline. The
  // prefix and the last character are cut off, since the page gives the bare words. With several
  // lines only the first would lose its prefix, which is why the bad catalogue test compares
  // stderr itself.
  const std::string line = run.err.substr(std::string("quillons: ").size());
  return line.substr(0, line.size() - 1);
}

// One request and the refusals it should give. Fields left out of expected stay empty, which means
// they must be accepted, so a case also fails on a refusal it did not list.
struct RefusalCase {
  const char* name;
  PageInput input;
  FieldRefusals expected;
};

// The fixture holds nothing; it only gives the parameterised cases a suite name to attach to.
class PageRefusals : public testing::TestWithParam<RefusalCase> {};

// All four texts are compared in every case, to show that one refused field neither hides nor
// causes another. A job must exist exactly when no refusal is expected.
TEST_P(PageRefusals, ExplainEveryRefusedFieldInTheToolsWords) {
  const RefusalCase& c = GetParam();
  const PageJob read = readPageJob(builtInCatalogue(), c.input);
  EXPECT_EQ(read.refusals.frequency, c.expected.frequency);
  EXPECT_EQ(read.refusals.length, c.expected.length);
  EXPECT_EQ(read.refusals.connector1, c.expected.connector1);
  EXPECT_EQ(read.refusals.connector2, c.expected.connector2);
  EXPECT_EQ(read.job.has_value(), !c.expected.any());
}

// A std::string rather than a literal, so that the cases can append the refused value to it with
// +.
const std::string rangeBox = "SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz";
// Connector 7 is the one with this limit, so the cases pick 7 to provoke the refusal and 1 to
// avoid it.
const std::string uhfBox =
    "SELECTED FREQUENCY TOO HIGH FOR UHF: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 MHz";

// The designated initialisers must follow the order of declaration in FieldRefusals, which is why
// connector1 and connector2 stand before length. 476 is the first whole number of MHz above the
// UHF limit of 475. The value is echoed as it was read, not as it was typed: ".4" comes back as
// 0.4 MHz.
INSTANTIATE_TEST_SUITE_P(
    Fields, PageRefusals,
    testing::Values(
        RefusalCase{"TypicalRequest", {il, "2400", "50", 1, 1}, {}},
        RefusalCase{"GigahertzAndMetres", {att, "2.4G", "30m", 7, 7}, {}},
        RefusalCase{"AboveTheRange",
                    {il, "30000", "50", 1, 1},
                    {.frequency = rangeBox + " (not 30000 MHz)"}},
        RefusalCase{
            "BelowTheRange", {att, ".4", "50", 1, 1}, {.frequency = rangeBox + " (not 0.4 MHz)"}},
        RefusalCase{
            "Unreadable",
            {att, "1.2.3", "50", 1, 1},
            {.frequency =
                 "unreadable frequency \"1.2.3\" for --frequency (write 2400, 2.4G or 2.4GHz)"}},
        RefusalCase{
            "ZeroLength", {il, "2400", "0", 1, 1}, {.length = "CABLE LENGTH MUST BE ABOVE 0"}},
        RefusalCase{"ConnectorAboveItsLimit", {il, "2400", "50", 1, 7}, {.connector2 = uhfBox}},
        RefusalCase{"BothConnectorsAndTheLength",
                    {il, "476", "", 7, 7},
                    {.connector1 = uhfBox,
                     .connector2 = uhfBox,
                     .length = "unreadable length \"\" (write 50, 50ft or 30m)"}},
        // A frequency that cannot be read says nothing about the connectors.
        RefusalCase{"ConnectorsUnjudgedWithoutAFrequency",
                    {il, "", "50", 7, 7},
                    {.frequency =
                         "unreadable frequency \"\" for --frequency (write 2400, 2.4G or 2.4GHz)"}},
        RefusalCase{"AttenuationAsksNoConnector", {att, "2400", "50", 7, 7}, {}}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

// The cases above compare with literals written here; this test ties two of those refusals to a
// real run of the tool, so a change of wording on one side alone is caught.
TEST(PageRefusals, AreTheToolsOwnRefusals) {
  EXPECT_EQ(
      readPageJob(builtInCatalogue(), {il, "30000", "50", 1, 1}).refusals.frequency,
      toolText({"insertion-loss", "--frequency", "30000", "--length", "50", "--connectors", "1,1"},
               true));
  // The page files this refusal under the connector it concerns, while the tool prints it as its
  // one error line; the words must still be equal.
  EXPECT_EQ(
      readPageJob(builtInCatalogue(), {il, "2400", "50", 1, 7}).refusals.connector2,
      toolText({"insertion-loss", "--frequency", "2400", "--length", "50", "--connectors", "1,7"},
               true));
}

// The page can ask for the connectors alone, without a whole job. That answer has to match the
// list inside the table, or the choices would change when the table arrives.
TEST(PageConnectorOffers, AreTheTablesAtTheSameFrequencyAndAllWhileItDoesNotRead) {
  const CableSet cables(builtInCatalogue());
  // The values lie on both sides of the UHF limit of 475 MHz, and one carries a unit letter, so
  // both functions have to read the field alike.
  for (const char* frequency : {"2400", "100", "2.4G", "19G"}) {
    const Json table = Json::parse(tableJson(cables, {il, frequency, "50", 1, 1}));
    EXPECT_EQ(Json::parse(connectorOffersJson(cables, frequency)), table["connectors"])
        << frequency;
  }
  // Index 6 is connector 7, since the list starts at connector 1. The fixed expectation shows that
  // the comparison above is not merely between two lists that offer everything.
  EXPECT_EQ(Json::parse(connectorOffersJson(cables, "2400"))[6]["offered"], false);
  // "-5" is a number but lies outside the range. It counts as unread here too: without a usable
  // frequency no connector is ruled out.
  for (const char* unread : {"", "abc", "-5"}) {
    for (const Json& connector : Json::parse(connectorOffersJson(cables, unread)))
      EXPECT_EQ(connector["offered"], true) << unread;
  }
}

TEST(PageTable, ShowsTheResultsScreensValuesAndTexts) {
  // The built-in catalogue converts to a CableSet with no user cables. Insertion loss lists 13
  // cables, where attenuation below lists 25.
  const Json view = Json::parse(tableJson(builtInCatalogue(), {il, "2400", "50", 1, 1}));
  ASSERT_EQ(view["rows"].size(), 13u);
  EXPECT_EQ(view["job"]["frequency"], "2400 MHz");
  EXPECT_EQ(view["job"]["length"], "50 Ft");
  EXPECT_EQ(view["rows"][0]["name"], "SQ10P-50");
  // The numbers hang together: 9.64 dB for 100 ft gives 4.82 for the job's 50 ft, the connectors
  // bring it to 4.92, and 10^(-4.92/10) leaves 32.21 percent of the power. They are strings
  // because the trailing digits are part of what is shown.
  EXPECT_EQ(view["rows"][0]["values"], Json::parse(R"(["9.64","4.82","4.92","32.21"])"));
  EXPECT_EQ(view["connectors"][6]["offered"], false);  // UHF stops at 475 MHz
  EXPECT_EQ(view["connectors"][0]["offered"], true);

  // 20G is the top of the range and still accepted as a job; a cable that cannot reach it keeps
  // its row, with a status and a message in place of values.
  const Json tooHigh = Json::parse(tableJson(builtInCatalogue(), {att, "20G", "100", 1, 1}));
  ASSERT_EQ(tooHigh["rows"].size(), 25u);
  EXPECT_EQ(tooHigh["rows"][1]["status"], "frequency-too-high");
  EXPECT_EQ(tooHigh["rows"][1]["message"], "FREQUENCY TOO HIGH");
  // At 100 ft the loss per 100 ft and the loss of the run are the same number. 33.30 dB leaves
  // about 0.05 percent of the power. Attenuation has three values per row, as it counts no
  // connectors.
  EXPECT_EQ(tooHigh["rows"][0]["values"], Json::parse(R"(["33.30","33.30","0.05"])"));
  // Rows are indexed from 0, so row 15 without a group and row 16 with one fix the edge between
  // the standard cables and the first marked group.
  EXPECT_EQ(tooHigh["rows"][16]["group"], "high-temperature");
  EXPECT_EQ(tooHigh["rows"][21]["group"], "75-ohm");
  EXPECT_EQ(tooHigh["rows"][15]["group"], "");

  // Both ends use connector 2, which this cable does not come with, so the one message has to name
  // both positions.
  const Json unavailable = Json::parse(tableJson(builtInCatalogue(), {il, "2400", "50", 2, 2}));
  EXPECT_EQ(unavailable["rows"][1]["message"], "CONNECTOR #1 AND #2 NOT AVAILABLE");

  // A value of 1000 dB and more is shown in full, without the screen's overflow mark.
  const Json long_ = Json::parse(tableJson(builtInCatalogue(), {att, "20000", "99999", 1, 1}));
  // 33.30 dB per 100 ft over 99999 ft is 33.30 x 999.99, or 33299.67.
  EXPECT_EQ(long_["rows"][0]["values"][1], "33299.67");
}

// The page's legend and its first picks name the groups by these ranges: they are the runs of
// the attenuation table's rows that carry each group's mark.
TEST(PageRules, GroupsAreTheRunsOfTheTablesMarkedRows) {
  // The ranges in the rules are not compared with literals but rebuilt from the table's rows, so
  // that regrouping the cables only needs the two sources to agree.
  const Json rules = Json::parse(pageRulesJson());
  const Json view = Json::parse(tableJson(builtInCatalogue(), {att, "900", "100", 1, 1}));
  Json runs = Json::array();
  for (const Json& row : view["rows"]) {
    if (row["group"] == "") continue;
    // A new run opens at the first marked row and whenever the mark differs from the last run's.
    // It starts with the same cable as first and last, so a group of one cable gives a range such
    // as [n, n].
    if (runs.empty() || runs.back()["name"] != row["group"])
      runs.push_back({{"name", row["group"]}, {"cables", {row["cable"], row["cable"]}}});
    // Each further row of the run moves its end, which leaves the last cable of the group there
    // when the loop is done.
    runs.back()["cables"][1] = row["cable"];
  }
  EXPECT_EQ(rules["groups"], runs);
  EXPECT_EQ(rules["groups"].size(), 2u);
  // The limits come from the constants of the job rules, so the page's range has to be the one the
  // refusals are judged by.
  EXPECT_EQ(rules["frequencyMhz"], Json::array({lowestFrequencyMhz, highestFrequencyMhz}));
  EXPECT_EQ(rules["connectors"], view["connectors"].size());
}

TEST(PageTable, RefusedJobHasNoRows) {
  // A refused job leaves the keys out altogether instead of giving empty ones, so the page can
  // tell refusal from a table without rows by their presence.
  const Json view = Json::parse(tableJson(builtInCatalogue(), {il, "30000", "50", 1, 1}));
  EXPECT_FALSE(view.contains("rows"));
  EXPECT_FALSE(view.contains("job"));
  EXPECT_EQ(view["connectors"][6]["offered"], true);  // no frequency to judge it by
}

// Downloads are compared as raw text, not as parsed JSON, so column order, spacing and line ends
// count too.
TEST(PageDownloads, AreTheToolsBytes) {
  const Catalogue& catalogue = builtInCatalogue();
  // The fields go to both sides as typed, "2.4G" and "15m"; converting them here first would leave
  // the page's own reading of units untested.
  EXPECT_EQ(tableDownload(catalogue, {il, "2.4G", "15m", 1, 3}, Format::Csv),
            toolText({"insertion-loss", "--frequency", "2.4G", "--length", "15m", "--connectors",
                      "1,3", "--format", "csv"}));
  EXPECT_EQ(
      tableDownload(catalogue, {att, "6000", "100", 1, 1}, Format::Json),
      toolText({"attenuation", "--frequency", "6000", "--length", "100", "--format", "json"}));
  // A length of 0 is refused, and a refused job gives an empty text rather than a table without
  // rows.
  EXPECT_EQ(tableDownload(catalogue, {att, "6000", "0", 1, 1}, Format::Json), "");
  // With a power in, the bytes of the same command with --power, power columns and all.
  for (const auto& [mode, command] :
       {std::pair{il, "insertion-loss"}, std::pair{att, "attenuation"}}) {
    for (const Format format : {Format::Csv, Format::Json}) {
      std::vector<std::string> arguments = {command, "--frequency", "433",  "--length",
                                            "12m",   "--power",     "50dBm"};
      arguments.insert(arguments.end(), {"--format", format == Format::Csv ? "csv" : "json"});
      // The page's input keeps its connectors in both modes, but the tool gets --connectors only
      // for insertion loss. Equal bytes in attenuation mode therefore also show that the page
      // ignores them there.
      if (mode == il) arguments.insert(arguments.end(), {"--connectors", "1,2"});
      const std::string bytes =
          tableDownload(catalogue, {mode, "433", "12m", 1, 2}, format, "50dBm");
      EXPECT_EQ(bytes, toolText(arguments)) << command;
      // Guards the comparison above: if both sides dropped the power, they would still be equal.
      EXPECT_NE(bytes.find("powerOutWatts"), std::string::npos) << command;
    }
  }
  // A power that does not read empties the whole download; falling back to a table without power
  // columns would hide the refusal.
  EXPECT_EQ(tableDownload(catalogue, {il, "433", "12m", 1, 2}, Format::Csv, "lots"), "");
  // The budget works out a length, so the 50 in the page's length field has no counterpart among
  // the tool's arguments.
  EXPECT_EQ(budgetText(catalogue, {il, "2400", "50", 1, 1}, "3", Format::Json),
            toolText({"budget", "--frequency", "2400", "--max-loss", "3", "--connectors", "1,1",
                      "--format", "json"}));
  EXPECT_EQ(budgetText(catalogue, {att, "900", "50", 1, 1}, "1.5", Format::Csv),
            toolText({"budget", "--frequency", "900", "--max-loss", "1.5", "--format", "csv"}));
  // The budget takes and refuses what --max-loss does, in the same words.
  EXPECT_EQ(budgetText(catalogue, {il, "2400", "50", 1, 1}, "3 dB", Format::Csv),
            toolText({"budget", "--frequency", "2400", "--max-loss", "3 dB", "--connectors", "1,1",
                      "--format", "csv"}));
  // These cover words, sign, infinity, exponent notation, zero and a value above what is taken.
  // The refusal sits under "refusals" beside those of the job's fields, in the tool's words.
  for (const std::string refused : {"lots", "-1", "inf", "1e3", "0", "100001"}) {
    EXPECT_EQ(Json::parse(budgetText(catalogue, {il, "2400", "50", 1, 1}, refused,
                                     Format::Json))["refusals"]["budget"],
              toolText({"budget", "--frequency", "2400", "--max-loss", refused}, true))
        << refused;
  }
}

TEST(PageReport, IsThePrintersFirstReportOfARun) {
  // The date is an argument rather than the clock's, so the bytes are the same on any day. Start
  // and end are pinned as well as the table row, since a printer depends on the leading blanks,
  // the CR LF line ends and the closing form feed.
  const std::string bytes = reportBytes(builtInCatalogue(), {il, "2400", "50", 1, 1}, "01-02-2030");
  EXPECT_TRUE(bytes.starts_with(std::string(31, ' ') + "tm\r\n"));
  EXPECT_NE(
      bytes.find("   SQ10P-50          9.64              4.82           4.92          32.21\r\n"),
      std::string::npos);
  EXPECT_NE(bytes.find("CABLE LENGTH: 50 Ft" + std::string(20, ' ') + "01-02-2030\r\n"),
            std::string::npos);
  EXPECT_TRUE(bytes.ends_with("Fax (555) 010-0199\f"));
  // Connector 7 stops below 2400 MHz, so the job is refused and nothing may reach the printer.
  EXPECT_EQ(reportBytes(builtInCatalogue(), {il, "2400", "50", 7, 1}, "01-02-2030"), "");
}

// Collects the first number of each [frequency, loss] point. Reading them as float lets the tests
// compare exactly with float literals such as 475.0f.
std::vector<float> frequenciesOf(const Json& line) {
  std::vector<float> frequencies;
  for (const Json& point : line["points"]) frequencies.push_back(point[0].get<float>());
  return frequencies;
}

// A pick that names no cable is skipped, so the number of lines can be smaller than the number of
// picks, and later lines move up.
TEST(PageChart, EachLineEndsAtItsCablesMaximumFrequency) {
  const Json chart =
      Json::parse(chartJson(builtInCatalogue(), {att, "2400", "100", 1, 1}, {1, 16, 99}, 161));
  ASSERT_EQ(chart["lines"].size(), 2u);  // no cable 99
  const std::vector<float> full = frequenciesOf(chart["lines"][0]);
  // Cable 1 reaches the top of the range, so none of the 161 points is cut and both ends of the
  // range are hit exactly. Its last loss, 33.3, is the 33.30 the table shows at 20G.
  ASSERT_EQ(full.size(), 161u);
  EXPECT_EQ(full.front(), 0.5f);
  EXPECT_EQ(full.back(), 20000.0f);
  EXPECT_EQ(chart["lines"][0]["points"].back()[1], 33.3);

  const std::vector<float> rated = frequenciesOf(chart["lines"][1]);  // cable 16: 960 MHz
  // With 161 points from 0.5 to 20000 MHz the steps near here fall at about 950.5 and 1015.5 MHz.
  // A line that just dropped the points beyond its limit would end at 950.5; ending at 960 needs a
  // point of its own there.
  EXPECT_EQ(rated.back(), 960.0f);
  EXPECT_TRUE(std::is_sorted(rated.begin(), rated.end()));
}

TEST(PageChart, StopsAtTheLowerConnectorLimit) {
  // The job's own frequency must lie below the limit, here 400 under 475, because the chart is
  // only drawn for an accepted job. One UHF end is enough to stop the line, whatever the other end
  // could take.
  const Json chart = Json::parse(chartJson(builtInCatalogue(), {il, "400", "50", 7, 1}, {1}, 161));
  EXPECT_EQ(chart["limit"], 475);
  EXPECT_EQ(frequenciesOf(chart["lines"][0]).back(), 475.0f);
  // The same connectors at 900 MHz are refused, and the answer then carries the refusals the page
  // shows at the field.
  const Json refused =
      Json::parse(chartJson(builtInCatalogue(), {il, "900", "50", 7, 1}, {1}, 161));
  EXPECT_FALSE(refused["refusals"]["connector1"].get<std::string>().empty());
}

TEST(PageChart, ReadsTheLossUnderThePointer) {
  // The pointer's 2400 MHz is separate from the job's 100 MHz: 4.92 is the table's loss at 2400.
  // Cable 13 does not reach that far, yet keeps its place in the list with a status, so the
  // entries still line up with the picks.
  const Json at =
      Json::parse(lossesAtJson(builtInCatalogue(), {il, "100", "50", 1, 1}, {1, 13}, 2400));
  EXPECT_EQ(at["frequency"], 2400);
  EXPECT_EQ(at["losses"][0]["loss"], 4.92);
  EXPECT_EQ(at["losses"][1]["status"], "frequency-too-high");
}

// The attributes of each line of a chart's SVG: its cable and its points.
std::vector<std::pair<std::string, std::string>> svgLines(const std::string& svg) {
  std::vector<std::pair<std::string, std::string>> lines;
  // The pattern depends on the order in which the attributes are written: class, then data-cable,
  // then data-points somewhere later in the same tag. [^>]* keeps a match from running on into the
  // next element.
  const std::regex line(
      R"re(<path class="line" data-cable="([0-9]+)"[^>]* data-points="([^"]*)")re");
  // The iterator keeps a pointer to the regex and reads from svg as it goes, so both must outlive
  // the loop; a temporary regex would not do.
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
       ++it)
    lines.emplace_back((*it)[1], (*it)[2]);
  return lines;
}

// The chart the page shows is the core's drawing of the very lines chartJson gives the page.
TEST(PageChart, ItsSvgDrawsTheChartsLinesWithTheJobMarked) {
  const PageInput job{il, "2400", "50", 1, 1};
  const std::vector<int> picks{1, 2, 5, 8};
  const std::string svg = chartSvgOf(builtInCatalogue(), job, picks, 161, {640});
  const Json chart = Json::parse(chartJson(builtInCatalogue(), job, picks, 161));
  const auto lines = svgLines(svg);
  // Checked as fatal, because the loop below indexes picks and the chart's lines by the same
  // position.
  ASSERT_EQ(lines.size(), picks.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, std::to_string(picks[i]));
    std::vector<std::pair<double, double>> expected, drawn;
    for (const Json& point : chart["lines"][i]["points"]) expected.emplace_back(point[0], point[1]);
    // data-points holds "mhz,loss" pairs separated by blanks, which the stream splits.
    std::istringstream points(lines[i].second);
    for (std::string point; points >> point;) {
      const auto comma = point.find(',');
      // The pairs are compared as doubles with no tolerance, so the SVG has to write its numbers
      // with enough digits to read back as the same values the JSON gives.
      drawn.emplace_back(std::stod(point.substr(0, comma)), std::stod(point.substr(comma + 1)));
    }
    EXPECT_EQ(drawn, expected) << "cable " << picks[i];
  }
  // rfind with position 0 can only match at the very start, so this means the text begins with the
  // element and has no XML declaration, which would be invalid inside a page.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << "to be set into the page";
  EXPECT_NE(svg.find(R"(<line class="job-frequency" )"), std::string::npos);
  EXPECT_NE(svg.find(R"( data-mhz="2400")"), std::string::npos);
  EXPECT_NE(svg.find(R"(<rect class="hit" )"), std::string::npos);
  EXPECT_NE(svg.find(R"(width="640")"), std::string::npos);
  EXPECT_NE(svg.find(R"(data-from-mhz="0.5" data-to-mhz="20000")"), std::string::npos);
  EXPECT_NE(svg.find(">Insertion loss (dB)</text>"), std::string::npos);
}

TEST(PageChart, ItsSvgFollowsTheViewAndARefusedJobHasNone) {
  const PageInput job{att, "900", "30m", 1, 1};
  // Positional again: width, logarithmic loss, dark, title, empty note. The file flag keeps its
  // default of false.
  PageChartView view{360, true, true, "Attenuation of TAVRIN cables, 30 m long", ""};
  const std::string svg = chartSvgOf(builtInCatalogue(), job, {1, 16}, 161, view);
  EXPECT_NE(svg.find(R"(data-loss-scale="log")"), std::string::npos);
  // The colour is taken from the palette instead of being written here, so changing a shade does
  // not break the test but drawing with the light palette does.
  EXPECT_NE(svg.find(R"(fill=")" + hexColour(chartPalette(ChartScheme::Dark).background) + "\""),
            std::string::npos);
  EXPECT_NE(svg.find(">Attenuation of TAVRIN cables, 30 m long</text>"), std::string::npos);
  EXPECT_EQ(svgLines(svg).size(), 2u);

  // The note is drawn only because no cable is picked; the job itself is accepted.
  view.emptyNote = "Tick cables in the table to draw them";
  EXPECT_NE(chartSvgOf(builtInCatalogue(), job, {}, 161, view).find(">" + view.emptyNote + "<"),
            std::string::npos);
  // A refused job gives no SVG at all, even with a note set, so the page can tell it from a chart
  // that merely has no line.
  EXPECT_EQ(chartSvgOf(builtInCatalogue(), {il, "900", "50", 7, 1}, {1}, 161, view), "");
}

// Each line's element without its path, which follows the chart's size: its cable, name, points,
// colour and dash pattern.
std::vector<std::string> lineElements(const std::string& svg) {
  std::vector<std::string> lines;
  // The two groups take what stands before and after the d attribute, and joining them drops only
  // the path. Page and plot may differ in size, which changes every coordinate but no other
  // attribute of a line.
  const std::regex line(R"re(<path class="line"([^>]*) d="[^"]*"([^>]*)/>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
       ++it)
    lines.push_back((*it)[1].str() + (*it)[2].str());
  return lines;
}

// The chart the user saves is a file of its own, and its lines are those of `quillons plot` for
// the same job over the page's frequencies, drawn alike.
TEST(PageChart, ItsFileHasTheToolsPlotLines) {
  // A job and picks as the page holds them, and the options that ask the plot command for the
  // same. The job's frequency has no option here, since it marks the chart but does not change its
  // lines.
  struct Case {
    const char* name;
    PageInput input;
    std::vector<int> picks;
    bool logarithmicLoss;
    std::vector<std::string> options;
  };
  const std::vector<Case> cases = {
      {"insertion loss",
       {il, "2400", "50", 1, 1},
       {1, 2, 5, 8},
       false,
       {"--length", "50", "--connectors", "1,1", "--cables", "1,2,5,8"}},
      {"attenuation, logarithmic",
       {att, "900", "30m", 1, 1},
       {1, 16, 22, 25},
       true,
       {"--length", "30m", "--cables", "1,16,22,25", "--log-y"}},
  };
  for (const Case& c : cases) {
    // The last value makes it a file, which brings the XML declaration and leaves out the
    // pointer's group and rectangle, as nothing follows a pointer in a saved picture.
    PageChartView view{960, c.logarithmicLoss, false, "The page, saved", "", true};
    const std::string file = chartSvgOf(builtInCatalogue(), c.input, c.picks, 161, view);
    EXPECT_TRUE(file.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << c.name;
    EXPECT_EQ(file.find("class=\"pointer\""), std::string::npos) << c.name;
    EXPECT_EQ(file.find("class=\"hit\""), std::string::npos) << c.name;
    EXPECT_NE(file.find("<title>The page, saved</title>"), std::string::npos) << c.name;

    // The range, the count of 161 and --log repeat the page's frequencies, so the points can be
    // equal. "--output -" sends the drawing to stdout, which is what toolText returns.
    std::vector<std::string> arguments{"plot",     "--from", "0.5",   "--to",     "20G",
                                       "--points", "161",    "--log", "--output", "-"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const std::vector<std::string> drawn = lineElements(file);
    // Without this check two empty lists would compare equal if the pattern stopped matching.
    EXPECT_EQ(drawn.size(), c.picks.size()) << c.name;
    EXPECT_EQ(drawn, lineElements(toolText(arguments))) << c.name;
  }
}

// A link with one of everything the tests need: cables given by number and by name, lengths in
// feet and metres, a fixed loss as "dB:label", and a power. Several tests share it, so it stays
// const and is copied before a change.
const LinkArguments feedLine{
    "2.4G", {"1:3ft:N,N", "RA20P-50:30m:N,N", "1:3ft:N,N"}, {"0.4:lightning arrester"}, "50dBm"};

// The same link on the tool's command line.
std::vector<std::string> optionsOf(const LinkArguments& arguments) {
  // Empty fields are left out instead of being passed as empty options, so a case without a
  // frequency runs the command with no --frequency. Only frequency, segments, losses and power are
  // carried over; a test that sets another field of the link has to add its option here.
  std::vector<std::string> options{"link"};
  if (!arguments.frequency.empty())
    options.insert(options.end(), {"--frequency", arguments.frequency});
  for (const std::string& segment : arguments.segments)
    options.insert(options.end(), {"--segment", segment});
  for (const std::string& loss : arguments.losses) options.insert(options.end(), {"--loss", loss});
  if (!arguments.power.empty()) options.insert(options.end(), {"--power", arguments.power});
  return options;
}

std::vector<std::string> withOptions(std::vector<std::string> options,
                                     const std::vector<std::string>& more) {
  // The first list is taken by value, so the caller's options are not changed by the appending.
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

TEST(PageLink, IsTheToolsLinkAndItsBytes) {
  const CableSet cables(builtInCatalogue());
  EXPECT_EQ(linkJson(cables, feedLine),
            toolText(withOptions(optionsOf(feedLine), {"--format", "json"})));
  EXPECT_EQ(linkDownload(cables, feedLine, Format::Csv),
            toolText(withOptions(optionsOf(feedLine), {"--format", "csv"})));
  const Json link = Json::parse(linkJson(cables, feedLine));
  // Three segments in a row meet at two junctions.
  ASSERT_EQ(link["segments"].size(), 3u);
  EXPECT_EQ(link["junctions"].size(), 2u);
  EXPECT_TRUE(link["total"].contains("powerOutWatts"));
}

// The reason has no counterpart in the tool's output and is therefore pinned here, while the
// refusal's words are taken from a run of the tool.
struct LinkRefusalCase {
  const char* name;
  LinkArguments arguments;
  int segment;         // the segment the refusal names, 0 for none
  const char* reason;  // the kind the page words it by
};

class PageLinkRefusals : public testing::TestWithParam<LinkRefusalCase> {};

TEST_P(PageLinkRefusals, AreTheToolsRefusalsWithTheSegmentNamed) {
  const LinkRefusalCase& c = GetParam();
  const CableSet cables(builtInCatalogue());
  const Json refused = Json::parse(linkJson(cables, c.arguments));
  EXPECT_EQ(refused["refusal"], toolText(optionsOf(c.arguments), true));
  // When the refusal names no segment the key has to be absent; a 0 would point the page at a
  // segment that does not exist.
  if (c.segment == 0)
    EXPECT_FALSE(refused.contains("segment"));
  else
    EXPECT_EQ(refused["segment"], c.segment);
  EXPECT_EQ(refused["reason"], c.reason);
  // The download gives no refusal of its own, only an empty text.
  EXPECT_EQ(linkDownload(cables, c.arguments, Format::Json), "");
}

// The faulty segment is placed second or third in some cases, so a number that was always 1 would
// fail. UHF at 900 MHz is above its 475, and 2.4G is above the 2300 of the second cable. Faults of
// the frequency, a loss or the power belong to no segment and expect 0.
INSTANTIATE_TEST_SUITE_P(
    Links, PageLinkRefusals,
    testing::Values(
        // RA45P-50 is rated to 2300 MHz.
        LinkRefusalCase{"AboveACablesMaximum",
                        {"2.4G", {"1:3ft:N,N", "RA45P-50:30m:N,N"}, {}, ""},
                        2,
                        "cable-rated-below"},
        LinkRefusalCase{"AConnectorAboveItsLimit",
                        {"900", {"1:3ft:N,N", "1:3ft:N,N", "1:3ft:N,UHF"}, {}, ""},
                        3,
                        "connector-rated-below"},
        LinkRefusalCase{"AnUnknownCable", {"900", {"NOSUCH:3ft:N,N"}, {}, ""}, 1, "field"},
        LinkRefusalCase{
            "AnUnreadableLength", {"900", {"1:3ft:N,N", "1:three:N,N"}, {}, ""}, 2, "field"},
        LinkRefusalCase{
            "ACableWithoutVswrData", {"900", {"14:3ft:N,N"}, {}, ""}, 1, "no-connector-data"},
        LinkRefusalCase{"AFrequencyOutsideTheRange", {"30G", {"1:3ft:N,N"}, {}, ""}, 0, "field"},
        LinkRefusalCase{"ALossWithoutALabel", {"900", {"1:3ft:N,N"}, {"0.4"}, ""}, 0, "field"},
        LinkRefusalCase{"AnUnreadablePower", {"900", {"1:3ft:N,N"}, {}, "lots"}, 0, "field"},
        LinkRefusalCase{"NoSegment", {"900", {}, {}, ""}, 0, "field"},
        LinkRefusalCase{"NoFrequency", {"", {"1:3ft:N,N"}, {}, ""}, 0, "field"}),
    [](const testing::TestParamInfo<LinkRefusalCase>& test) { return test.param.name; });

// A value of one field, the kind the page is told, and the tool's own run of it: the tool refuses
// exactly the values given a kind.
struct ValueCase {
  const char* field;
  const char* text;
  const char* kind;
};

// Builds the shortest command that takes the field, with every other argument valid, so that a
// refusal can only come from the text under test. The text stays one argument, which keeps its
// blanks: "2.4 G" arrives whole.
std::vector<std::string> toolRunOf(const ValueCase& c) {
  const std::string field = c.field;
  const std::string text = c.text;
  if (field == "frequency") return {"attenuation", "--frequency", text, "--length", "50"};
  if (field == "length") return {"attenuation", "--frequency", "2400", "--length", text};
  if (field == "max-loss") return {"budget", "--frequency", "2400", "--max-loss", text};
  const std::vector<std::string> link = {"link", "--frequency", "900", "--segment", "1:3ft:N,N"};
  std::vector<std::string> run = link;
  if (field == "power") run.insert(run.end(), {"--power", text});
  // A fixed loss is one argument with two parts, so testing one part needs a good value for the
  // other: a label for the dB, and 0.4 dB for the label.
  if (field == "loss-db") run.insert(run.end(), {"--loss", text + ":splitter"});
  if (field == "loss-label") run.insert(run.end(), {"--loss", "0.4:" + text});
  if (field == "load-swr") run.insert(run.end(), {"--load-swr", text});
  if (field == "load-return-loss") run.insert(run.end(), {"--load-return-loss", text});
  if (field == "velocity-factor") run.insert(run.end(), {"--velocity-factor", text});
  // A field name matched by none of the lines above would run the plain link, which succeeds, so a
  // new field needs its own line here.
  return run;
}

class PageValueRefusals : public testing::TestWithParam<ValueCase> {};

// Only the exit status is compared, since the tool has no kinds. It still proves that page and
// tool draw the line between taken and refused at the same values.
TEST_P(PageValueRefusals, AreTheToolsRefusalsByKind) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(valueRefusalKind(c.field, c.text), c.kind);
  const Outcome run = quillons(toolRunOf(c));
  EXPECT_EQ(run.status, std::string(c.kind).empty() ? 0 : 2) << run.err;
}

// A loss in dB words everything it refuses as out-of-range, even "x", unlike the other fields,
// where that is unreadable. A loss by frequency needs more than one point, in rising order and
// within the range: "0.2@100M" alone is refused, and so is 2.4G before 100M. Too precise are
// values such as 2400.12345, with nine digits.
INSTANTIATE_TEST_SUITE_P(
    Values, PageValueRefusals,
    testing::Values(
        ValueCase{"frequency", "2400", ""}, ValueCase{"frequency", "2.4 G", ""},
        ValueCase{"frequency", "abc", "unreadable"}, ValueCase{"frequency", "", "unreadable"},
        ValueCase{"frequency", "2400ft", "unreadable"},
        ValueCase{"frequency", "30000", "out-of-range"},
        ValueCase{"frequency", "0.4", "out-of-range"}, ValueCase{"frequency", "-5", "out-of-range"},
        ValueCase{"frequency", "2400.12345", "too-precise"}, ValueCase{"length", "50 ft", ""},
        ValueCase{"length", "15m", ""}, ValueCase{"length", "fifty", "unreadable"},
        ValueCase{"length", "0", "out-of-range"}, ValueCase{"length", "99999999", "out-of-range"},
        ValueCase{"length", "12.3456789", "too-precise"}, ValueCase{"power", "100 W", ""},
        ValueCase{"power", "50dBm", ""}, ValueCase{"power", "lots", "unreadable"},
        ValueCase{"power", "5MW", "unreadable"}, ValueCase{"power", "-20dBm", "out-of-range"},
        ValueCase{"max-loss", "3 dB", ""}, ValueCase{"max-loss", "lots", "unreadable"},
        ValueCase{"max-loss", "0", "out-of-range"}, ValueCase{"loss-db", "0", ""},
        ValueCase{"loss-db", "0.4dB", ""}, ValueCase{"loss-db", "x", "out-of-range"},
        ValueCase{"loss-db", "-1", "out-of-range"},
        ValueCase{"loss-db", "0.2@100M,0.4@2.4G,0.9@6G", ""},
        ValueCase{"loss-db", "0.4@2.4G,0.2@100M", "out-of-range"},
        ValueCase{"loss-db", "0.2@100M", "out-of-range"},
        ValueCase{"loss-db", "0.2@100M,0.4@30G", "out-of-range"},
        ValueCase{"loss-db", "0.2@lots,0.4@2.4G", "out-of-range"}, ValueCase{"load-swr", "1.5", ""},
        ValueCase{"load-swr", "1.5:1", ""}, ValueCase{"load-swr", "0.5", "out-of-range"},
        ValueCase{"load-swr", "high", "unreadable"}, ValueCase{"load-return-loss", "14dB", ""},
        ValueCase{"load-return-loss", "0.1", "out-of-range"},
        ValueCase{"velocity-factor", "0.85", ""},
        ValueCase{"velocity-factor", "1.2", "out-of-range"},
        ValueCase{"velocity-factor", "fast", "unreadable"}, ValueCase{"loss-label", "splitter", ""},
        ValueCase{"loss-label", "  ", "missing"}, ValueCase{"loss-label", "=SUM(A1)", "unusable"}),
    [](const testing::TestParamInfo<ValueCase>& test) {
      // Test names may hold only letters, digits and underscores and must differ within the suite.
      // The index tells apart the many values of one field, and the dash is replaced: the first
      // max-loss case becomes max_loss_20.
      std::string name = std::string(test.param.field) + "_" + std::to_string(test.index);
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST(PageRefusalKinds, ComeWithTheJobsRefusals) {
  const Json table =
      Json::parse(tableJson(CableSet(builtInCatalogue()), {il, "2400", "fifty", 1, 7}));
  // Comparing the whole object shows that accepted fields have no key at all. The connector's kind
  // is one of its own, beside the kinds a mistyped value can have.
  EXPECT_EQ(table["reasons"],
            Json::parse(R"({"length": "unreadable", "connector2": "rated-below-frequency"})"));
  const Json budget = Json::parse(
      budgetText(CableSet(builtInCatalogue()), {il, "2400", "50", 1, 1}, "lots", Format::Json));
  EXPECT_EQ(budget["reasons"]["budget"], "unreadable");
}

TEST(PagePowerOut, IsTheToolsPowerOutDigitForDigit) {
  const CableSet cables(builtInCatalogue());
  const Json page = Json::parse(powerOutJson(cables, {il, "2400", "50", 1, 1}, "100W"));
  // The JSON form is asked for because it carries the numbers unrounded; the rounding is then done
  // here and has to give the page's strings.
  const Json tool =
      Json::parse(toolText({"insertion-loss", "--frequency", "2400", "--length", "50",
                            "--connectors", "1,1", "--power", "100W", "--format", "json"}));
  // One row for each cable with values, the tool's numbers at its text table's decimals.
  std::size_t shown = 0;
  for (const Json& row : tool["rows"]) {
    // The tool also lists cables without values, which the page leaves out, so the page's rows are
    // counted by shown and not by the tool's index.
    if (!row.contains("powerOutWatts")) continue;
    // Fatal on purpose: indexing a const JSON array past its end is undefined.
    ASSERT_LT(shown, page["rows"].size());
    const Json& mine = page["rows"][shown++];
    EXPECT_EQ(mine["cable"], row["cable"]);
    EXPECT_EQ(mine["watts"], fmt::format("{:.4f}", row["powerOutWatts"].get<double>()));
    EXPECT_EQ(mine["dbm"], fmt::format("{:.2f}", row["powerOutDbm"].get<double>()));
  }
  // The loop only walks the tool's rows, so this catches extra rows on the page's side.
  EXPECT_EQ(shown, page["rows"].size());
  // 100 W is 50 dBm, and the 4.92 dB of the table leave 45.08 dBm, or 32.2107 W.
  EXPECT_EQ(page["rows"][0], Json::parse(R"({"cable": 1, "watts": "32.2107", "dbm": "45.08"})"));
  EXPECT_EQ(Json::parse(powerOutJson(cables, {il, "2400", "50", 1, 1}, "lots")),
            Json::parse(R"({"reason": "unreadable"})"));
  // The job is judged apart from the power: with a refused frequency the answer is an empty list,
  // even though 1W is a good power.
  EXPECT_EQ(Json::parse(powerOutJson(cables, {il, "abc", "50", 1, 1}, "1W"))["rows"],
            Json::array());
}

// The fields a link file gives the page, joined again as the tool's options.
LinkArguments argumentsOf(const Json& fields) {
  // Frequency and power must be texts, as converting a JSON null to a string throws. This fits
  // files written from links that have both.
  LinkArguments arguments{fields["frequency"], {}, {}, fields["power"]};
  for (const Json& segment : fields["segments"]) {
    // The connectors come back as numbers, so a segment that was given as "N,N" is joined as
    // "1,1"; the tool reads both as the same connector.
    arguments.segments.push_back(fmt::format(
        "{}:{}:{},{}", segment["cable"].get<std::string>(), segment["length"].get<std::string>(),
        segment["connector1"].get<int>(), segment["connector2"].get<int>()));
  }
  for (const Json& loss : fields["losses"]) {
    arguments.losses.push_back(loss["db"].get<std::string>() + ":" +
                               loss["label"].get<std::string>());
  }
  return arguments;
}

TEST(PageLinkFile, ReadsBackTheLinkItsJsonWrote) {
  const CableSet cables(builtInCatalogue());
  const std::string written = linkJson(cables, feedLine);
  const Json read = Json::parse(linkFileJson(cables, written, "feed.json"));
  ASSERT_TRUE(read.contains("link")) << read.dump();
  const Json& fields = read["link"];
  // The text may differ from the one typed, "2.4G" then and "2.4GHz" now, as long as it reads as
  // the same value.
  EXPECT_EQ(fields["frequency"], "2.4GHz");
  EXPECT_EQ(fields["segments"][1],
            Json::parse(R"({"cable": "RA20P-50", "length": "30m", "connector1": 1,
                            "connector2": 1})"));
  EXPECT_EQ(fields["losses"][0], Json::parse(R"({"db": "0.4", "label": "lightning arrester"})"));
  EXPECT_EQ(fields["power"], "50dBm");
  // The full circle: fields to JSON, JSON to fields, and those to JSON again must give the same
  // bytes, so saving and reopening a link loses nothing.
  EXPECT_EQ(linkJson(cables, argumentsOf(fields)), written);
}

TEST(PageLinkFile, ALossThatChangesWithFrequencyKeepsItsPoints) {
  const CableSet cables(builtInCatalogue());
  LinkArguments arguments = feedLine;
  arguments.losses = {"0.2@100M,0.4@2.4G,0.9@6G:lightning arrester"};
  const std::string written = linkJson(cables, arguments);
  const Json read = Json::parse(linkFileJson(cables, written, "feed.json"));
  ASSERT_TRUE(read.contains("link")) << read.dump();
  // The points come back as plain MHz without unit letters, so 2.4G returns as 2400; the round
  // trip below shows that the values are unchanged.
  EXPECT_EQ(read["link"]["losses"][0]["db"], "0.2@100,0.4@2400,0.9@6000");
  EXPECT_EQ(linkJson(cables, argumentsOf(read["link"])), written);
}

TEST(PageLinkFile, RefusesAFileAsTheToolRefusesIt) {
  const testing_cli::TestFolder folder("quillons-page-link");
  // "lenght" is misspelt on purpose: an unknown key has to be refused, or the segment's length
  // would be missing without a word.
  const std::string text = R"({"frequency": "900", "segments": [{"cable": 1, "lenght": "3ft"}]})";
  // The page is given the same path as the source, because the refusal names its file and the two
  // texts could not be equal otherwise.
  const std::string path = folder.write("typo.json", text);
  const Json read = Json::parse(linkFileJson(CableSet(builtInCatalogue()), text, path));
  EXPECT_FALSE(read.contains("link"));
  EXPECT_EQ(read["refusal"], toolText({"link", "--file", path}, true));
  // Text that is not even JSON has to come back as a refusal like any other, not as an exception.
  EXPECT_FALSE(
      Json::parse(linkFileJson(CableSet(builtInCatalogue()), "[1,", path)).contains("link"));
}

TEST(PageCatalogue, AGoodFileGivesItsCablesNumberedFrom26) {
  // The built-in catalogue takes part in the reading because numbering goes on after its 25
  // cables. A cable without a VSWR group gets null, so the key is present for each cable.
  const UserCatalogueReading reading =
      readUserCatalogue(testing_cli::shelf, "shelf.json", builtInCatalogue());
  const Json answer = Json::parse(catalogueReadingJson(reading));
  EXPECT_FALSE(answer.contains("problems"));
  EXPECT_EQ(answer["source"], "shelf.json");
  EXPECT_EQ(answer["cables"], Json::parse(R"([
    {"cable": 26, "name": "WRN-400", "maxFrequency": 6000, "vswrGroup": 4},
    {"cable": 27, "name": "Shelf-QX58", "maxFrequency": 1000, "vswrGroup": null}])"));
}

TEST(PageCatalogue, ABadFileGivesEveryProblemLineAsTheToolWritesIt) {
  const testing_cli::TestFolder folder("quillons-page-catalogue");
  // Holds at least four mistakes over two cables: a name the built-in catalogue already has, a
  // negative maximum, an unknown group, and frequencies that fall from 30 to 20. Reading has to go
  // on after the first one.
  const std::string text = R"({"cables": [
    {"name": "SQ10P-50", "maxFrequencyMhz": 6000, "attenuation": [{"mhz": 30, "dbPer100ft": 1}]},
    {"name": "Bad", "maxFrequencyMhz": -1, "vswrGroup": 99,
     "attenuation": [{"mhz": 30, "dbPer100ft": 1}, {"mhz": 20, "dbPer100ft": 2}]}]})";
  // The tab in the file name checks that page and tool write a control character in a path the
  // same way.
  const std::string path = folder.write("bad\tname.json", text);
  const Json answer =
      Json::parse(catalogueReadingJson(readUserCatalogue(text, path, builtInCatalogue())));
  EXPECT_FALSE(answer.contains("cables"));
  const Outcome run = quillons({"cables", "--catalogue", path});
  EXPECT_EQ(run.status, 2);
  std::string expected;
  // The tool prints each problem on its own line with its name in front; adding that to the page's
  // lines must rebuild stderr exactly, order included.
  for (const Json& problem : answer["problems"])
    expected += "quillons: " + problem.get<std::string>() + "\n";
  EXPECT_GE(answer["problems"].size(), 4u);
  EXPECT_EQ(expected, run.err);
}

TEST(PageCatalogue, TheUsersCablesJoinTheTableTheDownloadsTheChartAndTheLink) {
  const testing_cli::TestFolder folder("quillons-page-shelf");
  const std::string path = folder.write("shelf.json", testing_cli::shelf);
  const UserCatalogueReading reading =
      readUserCatalogue(testing_cli::shelf, path, builtInCatalogue());
  // Fatal, since everything below depends on the shelf's cables being usable.
  ASSERT_TRUE(reading.problems.empty());
  const CableSet cables(builtInCatalogue(), reading.catalogue);

  const Json view = Json::parse(tableJson(cables, {il, "2400", "50", 1, 1}));
  // The 13 built-in cables of insertion loss come first and the user's two follow, so index 13 is
  // the first of the shelf. Its second cable ends at 1000 MHz and has no values at 2400.
  ASSERT_EQ(view["rows"].size(), 15u);
  EXPECT_EQ(view["rows"][0]["source"], "built-in");
  EXPECT_EQ(view["rows"][13]["name"], "WRN-400");
  EXPECT_EQ(view["rows"][13]["source"], "user");
  EXPECT_EQ(view["rows"][14]["status"], "frequency-too-high");
  EXPECT_EQ(view["note"], "* your own cable, from " + path + ": not TAVRIN catalogue data");
  // With no user cable in the list nothing is marked, so there is no mark to explain.
  EXPECT_EQ(Json::parse(tableJson(builtInCatalogue(), {il, "2400", "50", 1, 1}))["note"], "");

  // From here on the jobs use 900 MHz, which lies within the limits of both shelf cables, so each
  // of them has values to compare.
  EXPECT_EQ(tableDownload(cables, {il, "900", "50", 1, 1}, Format::Csv),
            toolText({"insertion-loss", "--frequency", "900", "--length", "50", "--connectors",
                      "1,1", "--catalogue", path, "--format", "csv"}));
  EXPECT_EQ(tableDownload(cables, {att, "900", "50", 1, 1}, Format::Json),
            toolText({"attenuation", "--frequency", "900", "--length", "50", "--catalogue", path,
                      "--format", "json"}));
  EXPECT_EQ(budgetText(cables, {il, "900", "50", 1, 1}, "3", Format::Csv),
            toolText({"budget", "--frequency", "900", "--max-loss", "3", "--connectors", "1,1",
                      "--catalogue", path, "--format", "csv"}));

  const Json chart = Json::parse(chartJson(cables, {att, "900", "50", 1, 1}, {27}, 161));
  ASSERT_EQ(chart["lines"].size(), 1u);
  EXPECT_EQ(chart["lines"][0]["source"], "user");
  EXPECT_EQ(chart["lines"][0]["points"].back()[0], 1000);  // its own maximum frequency
  // Cable numbers above 25 exist only in a set that holds the user's cables; in the built-in set
  // the same pick is skipped and leaves no line.
  EXPECT_EQ(Json::parse(chartJson(builtInCatalogue(), {att, "900", "50", 1, 1}, {27}, 161))["lines"]
                .size(),
            0u);

  const Json choices = Json::parse(linkChoicesJson(cables));
  // The choices are the cables insertion loss lists, hence 13 and 2, and not all 25 of the
  // built-in catalogue.
  ASSERT_EQ(choices["cables"].size(), 15u);
  EXPECT_EQ(choices["cables"][13], Json::parse(R"({"cable": 26, "name": "WRN-400",
                                                  "source": "user"})"));
  EXPECT_EQ(choices["connectors"].size(), 7u);
  // Joins a user's cable, given by name, to a built-in one given by number, so the link has to
  // look both up in the same set.
  const LinkArguments shelfLink{"900", {"WRN-400:100ft:N,N", "1:3ft:N,SMA"}, {}, ""};
  EXPECT_EQ(linkDownload(cables, shelfLink, Format::Json),
            toolText({"link", "--frequency", "900", "--segment", "WRN-400:100ft:N,N", "--segment",
                      "1:3ft:N,SMA", "--catalogue", path, "--format", "json"}));
}

}  // namespace
}  // namespace quillons
