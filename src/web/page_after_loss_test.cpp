/*
 * Checks the page's figures after the loss, its downloads and its Touchstone files against what
 * the command-line tool gives for the same job. Each comparing test calls the page's function
 * directly, turns the same typed fields into options, runs the tool through toolOut and compares
 * the two answers. The parametrized suite shares one folder, catalogue reading and cable set, made
 * once in that order; the plain tests build their own. Refusals are checked against the kinds
 * written in the tests, not against the tool's output.
 */
#include "web/page_after_loss.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/load_catalogue.h"
#include "catalogue/user_catalogue.h"
#include "testing/test_folder.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

constexpr auto il = CalcMode::InsertionLossMode;
constexpr auto att = CalcMode::AttenuationMode;

// Two cables of the user's: one with a velocity factor and a rating of its own, on cable 8's
// connector table, and one with a rating alone that ends below 3 GHz.
constexpr const char* ratedShelf = R"({"cables": [
  {"name": "KESTA-240", "maxFrequencyMhz": 6000, "vswrGroup": 8, "velocityFactor": 0.84,
   "powerRating": [{"mhz": 100, "watts": 2000}, {"mhz": 6000, "watts": 300}],
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.8}, {"mhz": 900, "dbPer100ft": 4.1},
                   {"mhz": 6000, "dbPer100ft": 12.4}]},
  {"name": "BRAMBLE-9", "maxFrequencyMhz": 6000, "vswrGroup": 4,
   "powerRating": [{"mhz": 50, "watts": 800}, {"mhz": 2500, "watts": 150}],
   "attenuation": [{"mhz": 30, "dbPer100ft": 1.1}, {"mhz": 6000, "dbPer100ft": 15.2}]}]})";

// A failed run is recorded with the tool's error text but does not stop the test, so a caller that
// parses the output as JSON may then fail a second time.
std::string toolOut(const std::vector<std::string>& arguments) {
  const Outcome run = quillons(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

// A figure of the tool's JSON row in the form the page's field writes it.
std::string asTable(const std::string& name, const Json& value) {
  // Null and booleans must be handled before the numbers: get<double> throws on either.
  if (value.is_null()) return "";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // Both ends of the name are needed: powerToLoadWatts gets four decimals (12.5 becomes
  // "12.5000"), while ratedWatts also ends in Watts but falls through to two ("12.50").
  if (name.ends_with("Watts") && name.starts_with("power"))
    return fmt::format("{:.4f}", value.get<double>());
  // Read as a float, {} prints the shortest text that gives that float back, so 0.85 stays "0.85"
  // even if the JSON holds the float's longer digits as a double.
  if (name == "velocityFactor") return fmt::format("{}", value.get<float>());
  return fmt::format("{:.2f}", value.get<double>());
}

// One job as the user types it. An empty power, load SWR or velocity factor means the tool's
// option is left out, not passed empty. The title becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct AfterLossJob {
  const char* title;
  CalcMode mode;
  std::string frequency;
  std::string length;
  std::string power;
  PageAfterLoss afterLoss;
};

// GoogleTest makes a new fixture object for each job, so what the jobs share is static and held by
// pointer.
class PageAfterLossRows : public testing::TestWithParam<AfterLossJob> {
 protected:
  // The cable set holds the reading's catalogue by reference: both live for the suite.
  static void SetUpTestSuite() {
    folder_ = new testing_cli::TestFolder("quillons-page-after-loss");
    // The same text goes to both sides: the tool reads this file through --catalogue, the page's
    // cable set uses the reading made below.
    path_ = new std::string(folder_->write("rated.json", ratedShelf));
    reading_ = new UserCatalogueReading(readUserCatalogue(ratedShelf, *path_, builtInCatalogue()));
    ASSERT_TRUE(reading_->problems.empty());
    cables_ = new CableSet(builtInCatalogue(), reading_->catalogue);
  }
  static void TearDownTestSuite() {
    // The reverse of the order of creation: the cable set goes before the reading whose catalogue
    // it refers to.
    delete cables_;
    delete reading_;
    delete path_;
    delete folder_;
  }
  static testing_cli::TestFolder* folder_;
  static std::string* path_;
  static UserCatalogueReading* reading_;
  static CableSet* cables_;
};

// Null until SetUpTestSuite runs. If its assertion stops it early, cables_ stays null and the
// delete in TearDownTestSuite does nothing.
testing_cli::TestFolder* PageAfterLossRows::folder_ = nullptr;
std::string* PageAfterLossRows::path_ = nullptr;
UserCatalogueReading* PageAfterLossRows::reading_ = nullptr;
CableSet* PageAfterLossRows::cables_ = nullptr;

// Goes through the tool's rows and looks up each figure on the page, then compares the number of
// rows, which catches rows that only the page has.
TEST_P(PageAfterLossRows, EveryFigureIsTheToolsRowValue) {
  const AfterLossJob& job = GetParam();
  // The connectors are filled in for attenuation jobs too, though the tool gets --connectors only
  // for insertion loss: the page's figures must match all the same.
  const PageInput input{job.mode, job.frequency, job.length, 1, 1};
  const Json page = Json::parse(afterLossJson(*cables_, input, job.power, job.afterLoss));
  std::vector<std::string> arguments = {job.mode == il ? "insertion-loss" : "attenuation",
                                        "--frequency",
                                        job.frequency,
                                        "--length",
                                        job.length,
                                        "--catalogue",
                                        *path_,
                                        "--format",
                                        "json"};
  if (job.mode == il) arguments = with(arguments, {"--connectors", "1,1"});
  if (!job.power.empty()) arguments = with(arguments, {"--power", job.power});
  if (!job.afterLoss.loadSwr.empty())
    arguments = with(arguments, {"--load-swr", job.afterLoss.loadSwr});
  if (!job.afterLoss.velocityFactor.empty())
    arguments = with(arguments, {"--velocity-factor", job.afterLoss.velocityFactor});
  const Json tool = Json::parse(toolOut(arguments));

  EXPECT_TRUE(page["reasons"].empty());
  // Guards against a pass in which no row had a figure to compare.
  std::size_t compared = 0;
  std::size_t withFigures = 0;
  for (const Json& row : tool["rows"]) {
    // Matched by cable number, not by position, because the page leaves out rows to which it has
    // nothing to add.
    const auto shown = std::find_if(page["rows"].begin(), page["rows"].end(),
                                    [&](const Json& r) { return r["cable"] == row["cable"]; });
    const std::string where = row["name"].get<std::string>();
    if (row["status"] != "ok") {
      EXPECT_EQ(shown, page["rows"].end()) << where << ": a row without values has no figures";
      continue;
    }
    // One list serves both modes and every choice of fields: a figure that the tool's row lacks is
    // skipped below.
    static const std::vector<std::string> figures = {"reflectiveLoss",
                                                     "connectorLoss",
                                                     "loadSwr",
                                                     "totalLossWithLoad",
                                                     "mismatchLoss",
                                                     "inputSwr",
                                                     "powerReflectedWatts",
                                                     "powerToLoadWatts",
                                                     "velocityFactor",
                                                     "delayNs",
                                                     "electricalLengthDegrees",
                                                     "electricalLengthWavelengths",
                                                     "ratedWatts",
                                                     "overRating"};
    bool any = false;
    for (const std::string& name : figures) {
      if (!row.contains(name)) continue;
      any = true;
      // An assertion rather than an expectation, because the next line dereferences shown.
      ASSERT_NE(shown, page["rows"].end()) << where;
      const Json& fields = (*shown)["fields"];
      ASSERT_TRUE(fields.contains(name)) << where << " " << name;
      // For a rating that does not cover the frequency the tool's JSON has null where the page has
      // a word; asTable alone would give an empty text.
      const std::string expected =
          name == "overRating" && row[name].is_null() ? "not-covered" : asTable(name, row[name]);
      EXPECT_EQ(fields[name], expected) << where << " " << name;
      ++compared;
    }
    if (row.contains("velocityFactorSource")) {
      EXPECT_EQ((*shown)["fields"]["velocityFactorSource"], row["velocityFactorSource"]) << where;
    }
    // The tool's JSON keeps both ratios in one array and the page in two text fields. Reading the
    // text back as a number makes "1.20" equal to 1.2.
    if (row.contains("vswr")) {
      EXPECT_EQ(std::stod((*shown)["fields"]["vswr1"].get<std::string>()), row["vswr"][0]);
      EXPECT_EQ(std::stod((*shown)["fields"]["vswr2"].get<std::string>()), row["vswr"][1]);
    }
    // Counted once per row, however many figures it has, to be comparable with the page's number
    // of rows.
    if (any) ++withFigures;
  }
  EXPECT_GT(compared, 0u);
  // Each tool row with figures was found on the page above, so equal counts leave no room for a
  // further page row.
  EXPECT_EQ(page["rows"].size(), withFigures) << "no row has figures the tool does not write";
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PageAfterLossRows,
    testing::Values(
        AfterLossJob{"TheLoadAlone", il, "2400", "50", "", {"1.5", ""}},
        AfterLossJob{"AMatchedLoadAddsNothing", il, "900", "30m", "", {"1", ""}},
        AfterLossJob{"TheLoadWithAPower", il, "2.4G", "100", "100W", {"2.5:1", ""}},
        AfterLossJob{"AttenuationWithEverything", att, "6000", "20m", "400 W", {"3", "0.85"}},
        AfterLossJob{"TheUsersOwnFactorAndRatingAlone", att, "1000", "75", "250W", {"", ""}},
        AfterLossJob{"AFactorAboveAHighLoss", il, "20000", "999", "10W", {"100", "0.5"}},
        AfterLossJob{"TheBreakdownAlone", il, "433", "12", "", {"", ""}}),
    [](const testing::TestParamInfo<AfterLossJob>& job) { return std::string(job.param.title); });

TEST(PageAfterLoss, ARefusedFieldIsItsKindAndAddsNothingWhileTheOtherStands) {
  const CableSet cables(builtInCatalogue());
  const PageInput job{il, "2400", "50", 1, 1};
  // The flags say which groups of figures must appear. A blank field has a false flag and no
  // reason; a refused one has a false flag and its kind.
  struct Case {
    PageAfterLoss fields;
    Json reasons;
    bool load;
    bool phase;
  };
  // Together with the jobs above, the table meets the limits from both sides: a load SWR of 0.9 or
  // 101 is refused while 1 and 100 are taken, and a factor of 0.4 or 1.01 is refused while 0.5 and
  // 1 are taken.
  const std::vector<Case> cases = {
      {{"0.9", ""}, {{"loadSwr", "out-of-range"}}, false, false},
      {{"101", "0.85"}, {{"loadSwr", "out-of-range"}}, false, true},
      {{"high", "0.8"}, {{"loadSwr", "unreadable"}}, false, true},
      {{"1.5", "0.4"}, {{"velocityFactor", "out-of-range"}}, true, false},
      {{"1.5", "1.01"}, {{"velocityFactor", "out-of-range"}}, true, false},
      {{"", "0.8 c"}, {{"velocityFactor", "unreadable"}}, false, false},
      {{"1.123456789", "0.812345678"},
       {{"loadSwr", "too-precise"}, {"velocityFactor", "too-precise"}},
       false,
       false},
      {{"1.5:1", "1"}, Json::object(), true, true},
  };
  for (const Case& c : cases) {
    const std::string where = c.fields.loadSwr + " / " + c.fields.velocityFactor;
    const Json answer = Json::parse(afterLossJson(cables, job, "", c.fields));
    // The whole object is compared, so a reason given for the other field fails too.
    EXPECT_EQ(answer["reasons"], c.reasons) << where;
    EXPECT_EQ(answer["columns"]["load"], c.load) << where;
    EXPECT_EQ(answer["columns"]["phase"], c.phase) << where;
    // There is a first row even when neither field adds anything, because insertion-loss mode
    // gives its rows the breakdown without them.
    EXPECT_EQ(answer["rows"][0]["fields"].contains("totalLossWithLoad"), c.load) << where;
    EXPECT_EQ(answer["rows"][0]["fields"].contains("delayNs"), c.phase) << where;
    // The page's words come from the same kinds for a value on its own.
    EXPECT_EQ(valueRefusalKind("load-swr", c.fields.loadSwr),
              c.reasons.value("loadSwr", std::string()))
        << where;
    // A field without an expected reason defaults to the empty text, which is what
    // valueRefusalKind must give for a blank or accepted value.
    EXPECT_EQ(valueRefusalKind("velocity-factor", c.fields.velocityFactor),
              c.reasons.value("velocityFactor", std::string()))
        << where;
  }
}

TEST(PageAfterLoss, AJobWithARefusedFieldHasNoRowsAndNoFactorIsGuessed) {
  const CableSet cables(builtInCatalogue());
  // Both fields after the loss are acceptable, so the empty rows come from the frequency of 30000
  // alone.
  const Json refused =
      Json::parse(afterLossJson(cables, {il, "30000", "50", 1, 1}, "", {"1.5", "0.8"}));
  EXPECT_TRUE(refused["rows"].empty());
  // Only built-in cables are in this set and the factor is blank, so a phase column here would
  // rest on a factor nobody gave.
  const Json without = Json::parse(afterLossJson(cables, {att, "900", "50", 1, 1}, "", {"", ""}));
  EXPECT_FALSE(without["columns"]["phase"]);
  EXPECT_FALSE(without["columns"]["breakdown"]);
  EXPECT_TRUE(without["rows"].empty()) << "attenuation mode without a field has nothing to add";
}

TEST(PageAfterLoss, TheDownloadsCarryTheFieldsAsTheToolWritesThem) {
  const CableSet cables(builtInCatalogue());
  const std::vector<std::string> job = {"insertion-loss", "--frequency", "2400", "--length", "50",
                                        "--connectors",   "1,1"};
  for (const Format format : {Format::Csv, Format::Json}) {
    const std::string name = format == Format::Csv ? "csv" : "json";
    // Compared as whole texts, so the order of columns, the number of decimals and the line ends
    // count as well.
    EXPECT_EQ(tableDownload(cables, {il, "2400", "50", 1, 1}, format, "100W", {"1.5", "0.85"}),
              toolOut(with(job, {"--power", "100W", "--load-swr", "1.5", "--velocity-factor",
                                 "0.85", "--format", name})));
  }
  // A refused field empties the whole download, unlike afterLossJson, where the other field's
  // figures still stand.
  EXPECT_EQ(tableDownload(cables, {il, "2400", "50", 1, 1}, Format::Csv, "", {"0.5", ""}), "");
  EXPECT_EQ(tableDownload(cables, {il, "2400", "50", 1, 1}, Format::Csv, "", {"", "2"}), "");
}

// The file without its date line, which each dates by its own clock.
std::string undated(const std::string& file) {
  // Applied to both sides before comparing; only lines starting with the date's prefix go, and the
  // rest keep their order.
  std::string kept;
  for (const std::string& line : lines(file))
    if (!line.starts_with("! Date: ")) kept += line + "\n";
  return kept;
}

// The ends and point count of the sweep are taken from the page's JSON and handed to the tool, so
// the test fails if touchstoneFile sweeps anything other than what the page announces.
TEST(PageAfterLoss, ATouchstoneFileIsTheToolsOverTheSweepThePageSays) {
  const testing_cli::TestFolder folder("quillons-page-touchstone");
  const std::string path = folder.write("rated.json", ratedShelf);
  const UserCatalogueReading reading = readUserCatalogue(ratedShelf, path, builtInCatalogue());
  ASSERT_TRUE(reading.problems.empty());
  const CableSet cables(builtInCatalogue(), reading.catalogue);
  struct Case {
    PageInput input;
    int cable;
    std::string velocityFactor;
    std::string to;  // the sweep's top, as the page says it
  };
  // The user's cables are numbered after the built-in ones, so 26 is KESTA-240. Its sweep stops at
  // 2500, below its own 6000 MHz, because its connector table ends first.
  const std::vector<Case> cases = {
      {{il, "2400", "30m", 1, 1}, 4, "0.85", "13500"},
      {{il, "400", "50", 1, 7}, 5, "0.66", "475"},  // UHF ends the sweep below the cable
      {{att, "900", "100", 1, 1}, 22, "0.9", "10000"},
      {{il, "2400", "20", 1, 1}, 26, "", "2500"},  // the user's own factor
  };
  for (const Case& c : cases) {
    const std::string where = fmt::format("cable {}", c.cable);
    const Json answer = Json::parse(afterLossJson(cables, c.input, "", {"", c.velocityFactor}));
    const auto row = std::find_if(answer["rows"].begin(), answer["rows"].end(),
                                  [&](const Json& r) { return r["cable"] == c.cable; });
    ASSERT_NE(row, answer["rows"].end()) << where;
    const Json& sweep = (*row)["touchstone"];
    EXPECT_EQ(sweep["toMhz"], c.to) << where;
    std::vector<std::string> arguments = {"sweep",
                                          "--from",
                                          sweep["fromMhz"],
                                          "--to",
                                          sweep["toMhz"],
                                          "--points",
                                          std::to_string(sweep["points"].get<int>()),
                                          "--log",
                                          "--length",
                                          c.input.length,
                                          "--cable",
                                          std::to_string(c.cable),
                                          "--catalogue",
                                          path,
                                          "--format",
                                          "touchstone"};
    if (c.input.mode == il)
      arguments = with(arguments, {"--connectors",
                                   fmt::format("{},{}", c.input.connector1, c.input.connector2)});
    // With a blank factor the option is left out, and both sides must find the cable's own 0.84.
    if (!c.velocityFactor.empty())
      arguments = with(arguments, {"--velocity-factor", c.velocityFactor});
    const TouchstoneAnswer file =
        touchstoneFile(cables, c.input, c.cable, c.velocityFactor, "2026-12-21T12:00:00Z");
    EXPECT_EQ(file.refusal, "") << where;
    // The date is checked here because undated removes it from the comparison below.
    EXPECT_NE(file.file.find("\n! Date: 2026-12-21T12:00:00Z\n"), std::string::npos) << where;
    EXPECT_EQ(undated(file.file), undated(toolOut(arguments))) << where;
  }
}

TEST(PageAfterLoss, ATouchstoneFileIsRefusedByItsKind) {
  const CableSet cables(builtInCatalogue());
  const std::string date = "2026-12-21T12:00:00Z";
  // A missing factor and one out of range give the same kind: the built-in cable 4 brings none of
  // its own.
  EXPECT_EQ(touchstoneFile(cables, {il, "2400", "50", 1, 1}, 4, "", date).refusal,
            "velocity-factor");
  EXPECT_EQ(touchstoneFile(cables, {il, "2400", "50", 1, 1}, 4, "3", date).refusal,
            "velocity-factor");
  EXPECT_EQ(touchstoneFile(cables, {il, "fast", "50", 1, 1}, 4, "0.8", date).refusal, "job");
  // Cable 14 has no connector data, and insertion loss lists no cable 22.
  EXPECT_EQ(touchstoneFile(cables, {il, "2400", "50", 1, 1}, 14, "0.8", date).refusal, "no-values");
  EXPECT_EQ(touchstoneFile(cables, {il, "2400", "50", 1, 1}, 22, "0.8", date).refusal, "no-values");
}

}  // namespace
}  // namespace quillons
