#include "web/page_model.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "cli/commands.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

constexpr auto il = CalcMode::InsertionLossMode;
constexpr auto att = CalcMode::AttenuationMode;

// What the tool writes for the same arguments: stdout, or the refusal without the tool's name.
std::string quillons(std::vector<std::string> arguments, bool refused = false) {
  arguments.insert(arguments.begin(), "quillons");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out, err;
  const int status = runQuillons(static_cast<int>(argv.size()), argv.data(), out, err);
  EXPECT_EQ(status, refused ? 2 : 0) << err.str();
  if (!refused) return out.str();
  std::string line = err.str();
  line = line.substr(std::string("quillons: ").size());
  return line.substr(0, line.size() - 1);
}

struct RefusalCase {
  const char* name;
  PageInput input;
  FieldRefusals expected;
};

class PageRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(PageRefusals, ExplainEveryRefusedFieldInTheToolsWords) {
  const RefusalCase& c = GetParam();
  const PageJob read = readPageJob(builtInCatalogue(), c.input);
  EXPECT_EQ(read.refusals.frequency, c.expected.frequency);
  EXPECT_EQ(read.refusals.length, c.expected.length);
  EXPECT_EQ(read.refusals.connector1, c.expected.connector1);
  EXPECT_EQ(read.refusals.connector2, c.expected.connector2);
  EXPECT_EQ(read.job.has_value(), !c.expected.any());
}

const std::string rangeBox = "SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz";
const std::string uhfBox =
    "SELECTED FREQUENCY TOO HIGH FOR UHF: MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 MHz";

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
            {.frequency = "unreadable frequency \"1.2.3\" for --frequency (write 2400, 2.4G or 2.4GHz)"}},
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
                    {.frequency = "unreadable frequency \"\" for --frequency (write 2400, 2.4G or 2.4GHz)"}},
        RefusalCase{"AttenuationAsksNoConnector", {att, "2400", "50", 7, 7}, {}}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

TEST(PageRefusals, AreTheToolsOwnRefusals) {
  EXPECT_EQ(
      readPageJob(builtInCatalogue(), {il, "30000", "50", 1, 1}).refusals.frequency,
      quillons({"insertion-loss", "--frequency", "30000", "--length", "50", "--connectors", "1,1"},
               true));
  EXPECT_EQ(
      readPageJob(builtInCatalogue(), {il, "2400", "50", 1, 7}).refusals.connector2,
      quillons({"insertion-loss", "--frequency", "2400", "--length", "50", "--connectors", "1,7"},
               true));
}

TEST(PageTable, ShowsTheResultsScreensValuesAndTexts) {
  const Json view = Json::parse(tableJson(builtInCatalogue(), {il, "2400", "50", 1, 1}));
  ASSERT_EQ(view["rows"].size(), 13u);
  EXPECT_EQ(view["job"]["frequency"], "2400 MHz");
  EXPECT_EQ(view["job"]["length"], "50 Ft");
  EXPECT_EQ(view["rows"][0]["name"], "SQ10P-50");
  EXPECT_EQ(view["rows"][0]["values"], Json::parse(R"(["9.64","4.82","4.92","32.21"])"));
  EXPECT_EQ(view["connectors"][6]["offered"], false);  // UHF stops at 475 MHz
  EXPECT_EQ(view["connectors"][0]["offered"], true);

  const Json tooHigh = Json::parse(tableJson(builtInCatalogue(), {att, "20G", "100", 1, 1}));
  ASSERT_EQ(tooHigh["rows"].size(), 25u);
  EXPECT_EQ(tooHigh["rows"][1]["status"], "frequency-too-high");
  EXPECT_EQ(tooHigh["rows"][1]["message"], "FREQUENCY TOO HIGH");
  EXPECT_EQ(tooHigh["rows"][0]["values"], Json::parse(R"(["33.30","33.30","0.05"])"));
  EXPECT_EQ(tooHigh["rows"][16]["group"], "high-temperature");
  EXPECT_EQ(tooHigh["rows"][21]["group"], "75-ohm");
  EXPECT_EQ(tooHigh["rows"][15]["group"], "");

  const Json unavailable = Json::parse(tableJson(builtInCatalogue(), {il, "2400", "50", 2, 2}));
  EXPECT_EQ(unavailable["rows"][1]["message"], "CONNECTOR #1 AND #2 NOT AVAILABLE");

  // A value of 1000 dB and more is shown in full, without the screen's overflow mark.
  const Json long_ = Json::parse(tableJson(builtInCatalogue(), {att, "20000", "99999", 1, 1}));
  EXPECT_EQ(long_["rows"][0]["values"][1], "33299.67");
}

TEST(PageTable, RefusedJobHasNoRows) {
  const Json view = Json::parse(tableJson(builtInCatalogue(), {il, "30000", "50", 1, 1}));
  EXPECT_FALSE(view.contains("rows"));
  EXPECT_FALSE(view.contains("job"));
  EXPECT_EQ(view["connectors"][6]["offered"], true);  // no frequency to judge it by
}

TEST(PageDownloads, AreTheToolsBytes) {
  const Catalogue& catalogue = builtInCatalogue();
  EXPECT_EQ(tableDownload(catalogue, {il, "2.4G", "15m", 1, 3}, Format::Csv),
            quillons({"insertion-loss", "--frequency", "2.4G", "--length", "15m", "--connectors",
                      "1,3", "--format", "csv"}));
  EXPECT_EQ(
      tableDownload(catalogue, {att, "6000", "100", 1, 1}, Format::Json),
      quillons({"attenuation", "--frequency", "6000", "--length", "100", "--format", "json"}));
  EXPECT_EQ(tableDownload(catalogue, {att, "6000", "0", 1, 1}, Format::Json), "");
  EXPECT_EQ(budgetText(catalogue, {il, "2400", "50", 1, 1}, "3", Format::Json),
            quillons({"budget", "--frequency", "2400", "--max-loss", "3", "--connectors", "1,1",
                      "--format", "json"}));
  EXPECT_EQ(budgetText(catalogue, {att, "900", "50", 1, 1}, "1.5", Format::Csv),
            quillons({"budget", "--frequency", "900", "--max-loss", "1.5", "--format", "csv"}));
  EXPECT_EQ(Json::parse(budgetText(catalogue, {il, "2400", "50", 1, 1}, "3 dB",
                                   Format::Json))["refusals"]["budget"],
            "unreadable number \"3 dB\"");
}

TEST(PageReport, IsThePrintersFirstReportOfARun) {
  const std::string bytes = reportBytes(builtInCatalogue(), {il, "2400", "50", 1, 1}, "01-02-2030");
  EXPECT_TRUE(bytes.starts_with(std::string(31, ' ') + "tm\r\n"));
  EXPECT_NE(
      bytes.find("   SQ10P-50          9.64              4.82           4.92          32.21\r\n"),
      std::string::npos);
  EXPECT_NE(bytes.find("CABLE LENGTH: 50 Ft" + std::string(20, ' ') + "01-02-2030\r\n"),
            std::string::npos);
  EXPECT_TRUE(bytes.ends_with("Fax (555) 010-0199\f"));
  EXPECT_EQ(reportBytes(builtInCatalogue(), {il, "2400", "50", 7, 1}, "01-02-2030"), "");
}

std::vector<float> frequenciesOf(const Json& line) {
  std::vector<float> frequencies;
  for (const Json& point : line["points"]) frequencies.push_back(point[0].get<float>());
  return frequencies;
}

TEST(PageChart, EachLineEndsAtItsCablesMaximumFrequency) {
  const Json chart =
      Json::parse(chartJson(builtInCatalogue(), {att, "2400", "100", 1, 1}, {1, 16, 99}, 161));
  ASSERT_EQ(chart["lines"].size(), 2u);  // no cable 99
  const std::vector<float> full = frequenciesOf(chart["lines"][0]);
  ASSERT_EQ(full.size(), 161u);
  EXPECT_EQ(full.front(), 0.5f);
  EXPECT_EQ(full.back(), 20000.0f);
  EXPECT_EQ(chart["lines"][0]["points"].back()[1], 33.3);

  const std::vector<float> rated = frequenciesOf(chart["lines"][1]);  // cable 16: 960 MHz
  EXPECT_EQ(rated.back(), 960.0f);
  EXPECT_TRUE(std::is_sorted(rated.begin(), rated.end()));
}

TEST(PageChart, StopsAtTheLowerConnectorLimit) {
  const Json chart = Json::parse(chartJson(builtInCatalogue(), {il, "400", "50", 7, 1}, {1}, 161));
  EXPECT_EQ(chart["limit"], 475);
  EXPECT_EQ(frequenciesOf(chart["lines"][0]).back(), 475.0f);
  const Json refused =
      Json::parse(chartJson(builtInCatalogue(), {il, "900", "50", 7, 1}, {1}, 161));
  EXPECT_FALSE(refused["refusals"]["connector1"].get<std::string>().empty());
}

TEST(PageChart, ReadsTheLossUnderThePointer) {
  const Json at =
      Json::parse(lossesAtJson(builtInCatalogue(), {il, "100", "50", 1, 1}, {1, 13}, 2400));
  EXPECT_EQ(at["frequency"], 2400);
  EXPECT_EQ(at["losses"][0]["loss"], 4.92);
  EXPECT_EQ(at["losses"][1]["status"], "frequency-too-high");
}

}  // namespace
}  // namespace quillons
