/*
 * Holds the page's link across a range of frequencies to the command line tool: each case goes
 * both to the page's functions and, turned into options, to a run of `quillons link`. Accepted
 * links must give the tool's bytes as JSON and CSV and its data points as a chart. Refused ones
 * must give the tool's sentence, the place where it stands, and an empty download and chart. The
 * last tests cover the page's own limit on frequencies and the reading of written links back into
 * the page's fields.
 */
#include "web/page_link_sweep.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/input_limits.h"
#include "catalogue/load_catalogue.h"
#include "testing/svg_elements.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using Json = nlohmann::ordered_json;

// A link and a range as the page hands them over, and the same on the tool's command line.
struct SweepCase {
  // Names the case in failure messages, since one test runs through several cases in a loop.
  const char* name;
  LinkArguments link;
  PageLinkRange range;
};

// Spells a case as the arguments of `quillons link`. Segments and losses keep their order, because
// refusals and results refer to them by position. An empty optional field gives no option at all,
// so the tool sees it as not given rather than as an empty value. The link's own frequency is left
// out, since --from, --to and --points take its place.
std::vector<std::string> toolOptions(const SweepCase& c) {
  std::vector<std::string> options{"link",     "--from",   c.range.from,  "--to",
                                   c.range.to, "--points", c.range.points};
  if (c.range.logarithmic) options.push_back("--log");
  for (const std::string& segment : c.link.segments)
    options.insert(options.end(), {"--segment", segment});
  for (const std::string& loss : c.link.losses) options.insert(options.end(), {"--loss", loss});
  if (!c.link.power.empty()) options.insert(options.end(), {"--power", c.link.power});
  const AfterLossArguments& after = c.link.afterLoss;
  if (!after.loadSwr.empty()) options.insert(options.end(), {"--load-swr", after.loadSwr});
  if (!after.loadReturnLoss.empty())
    options.insert(options.end(), {"--load-return-loss", after.loadReturnLoss});
  if (!after.velocityFactor.empty())
    options.insert(options.end(), {"--velocity-factor", after.velocityFactor});
  return options;
}

// Runs the tool on a case that it must accept and returns what it wrote. A failing run is recorded
// without stopping the test, so the caller still compares the output and the message shows the
// tool's error text.
std::string toolOut(const SweepCase& c, const char* format) {
  const Outcome run = quillons(with(toolOptions(c), {"--format", format}));
  EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
  return run.out;
}

// The frequency given to the page's link field is not the range's, and is not used.
const std::vector<SweepCase> sweeps = {
    {"FeedLineWithPower",
     {"900", {"1:3ft:N,N", "RA20P-50:30m:N,N", "1:3ft:N,N"}, {"0.4:lightning arrester"}, "50dBm"},
     {"100", "2.4G", "12", false}},
    {"OneSegmentByEqualRatios", {"", {"SQ10P-50:50ft:N,SMA"}, {}, ""}, {"1", "6G", "25", true}},
    {"ALossThatChangesWithFrequency",
     {"2400", {"1:10m:N,N", "1:10m:N,N"}, {"0.2@100M,0.4@2.4G,0.9@6G:lightning arrester"}, "100W"},
     {"100", "6000", "50", false}},
    {"WithTheLoadAndAVelocityFactor",
     {"", {"1:3ft:N,N", "RA20P-50:30m:N,N"}, {}, "100W", {"1.5", "", "0.85"}},
     {"400", "2400", "9", false}},
    {"WithTheLoadByItsReturnLoss",
     {"", {"1:3ft:N,N"}, {"1:splitter"}, "", {"", "14dB", ""}},
     {"900", "900", "1", false}},
};

// Compares whole texts, not parsed values, so a change in digits, key order or line ends on either
// side fails here.
TEST(PageLinkSweep, IsTheToolsLinkAcrossFrequencyAndItsBytes) {
  const CableSet cables(builtInCatalogue());
  for (const SweepCase& c : sweeps) {
    EXPECT_EQ(linkSweepJson(cables, c.link, c.range), toolOut(c, "json")) << c.name;
    EXPECT_EQ(linkSweepDownload(cables, c.link, c.range, Format::Json), toolOut(c, "json"))
        << c.name;
    EXPECT_EQ(linkSweepDownload(cables, c.link, c.range, Format::Csv), toolOut(c, "csv")) << c.name;
  }
  // Taken by position: the case at index 3 has the load and the velocity factor and asks for 9
  // points, hence 9 rows. Put new cases after it, or change the indexes here and in the tests
  // below.
  const Json rows = Json::parse(linkSweepJson(cables, sweeps[3].link, sweeps[3].range))["rows"];
  // Stops the test if the rows are missing, because the next lines look into the first of them.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_TRUE(rows[0].contains("totalLossWithLoad"));
  EXPECT_TRUE(rows[0].contains("delayNs"));
}

// The data points of the elements of a class: the lines' "frequency,loss" pairs, the band's
// "frequency,lowest,highest" triples.
std::vector<std::string> dataPoints(const std::string& svg, const char* element, const char* kind) {
  // Gathers the points in the order the elements are drawn, so two charts agree only if their
  // lines also come in the same order.
  std::vector<std::string> points;
  for (auto& drawn : testing_svg::elements(svg, element, kind))
    points.push_back(drawn["data-points"]);
  return points;
}

// The page's chart differs from the tool's in size and has a pointer layer, so the two cannot
// match byte for byte. Their data points are compared instead, which shows that both draw the same
// values.
TEST(PageLinkSweep, ItsChartIsTheToolsLinesInThePagesView) {
  const CableSet cables(builtInCatalogue());
  for (const SweepCase& c : sweeps) {
    const std::string drawn =
        linkSweepSvg(cables, c.link, c.range, PageChartView{640, false, false, "", "", false});
    EXPECT_TRUE(drawn.starts_with("<svg ")) << c.name;
    EXPECT_NE(drawn.find("class=\"pointer\""), std::string::npos) << c.name;
    const std::string tool = toolOut(c, "svg");
    EXPECT_EQ(dataPoints(drawn, "path", "line"), dataPoints(tool, "path", "line")) << c.name;
    EXPECT_EQ(dataPoints(drawn, "polygon", "band"), dataPoints(tool, "polygon", "band")) << c.name;
    // The total's line, and the mismatch range as a band where the link has junctions.
    EXPECT_EQ(dataPoints(drawn, "path", "line").size(), 1u) << c.name;
    // Two or more segments meet at a junction and so have a band. The case with the single
    // SQ10P-50 segment must have none.
    EXPECT_EQ(dataPoints(drawn, "polygon", "band").size(), c.link.segments.size() > 1 ? 1u : 0u)
        << c.name;
  }
  // As a file the chart must stand alone: it starts with the XML declaration and leaves out the
  // pointer's layer, which is of use only within the page.
  const std::string file = linkSweepSvg(cables, sweeps[0].link, sweeps[0].range,
                                        PageChartView{960, false, true, "", "", true});
  EXPECT_TRUE(file.starts_with("<?xml ")) << file.substr(0, 40);
  EXPECT_EQ(file.find("class=\"pointer\""), std::string::npos);
}

struct SweepRefusalCase {
  const char* name;
  SweepCase sweep;
  Json expected;  // the fields besides the tool's sentence
};

class PageLinkSweepRefusals : public testing::TestWithParam<SweepRefusalCase> {};

// The tool ends with status 2 and writes the sentence between "quillons: " and a line end. Once
// the sentence is taken out, what is left must equal the expected fields exactly, so a field too
// many fails as well as one too few.
TEST_P(PageLinkSweepRefusals, SayWhereTheyStandAndAreTheToolsSentence) {
  const SweepRefusalCase& c = GetParam();
  const CableSet cables(builtInCatalogue());
  Json refused = Json::parse(linkSweepJson(cables, c.sweep.link, c.sweep.range));
  const Outcome run = quillons(toolOptions(c.sweep));
  EXPECT_EQ(run.status, 2) << run.out;
  ASSERT_TRUE(refused.contains("refusal")) << refused.dump();
  EXPECT_EQ("quillons: " + refused["refusal"].get<std::string>() + "\n", run.err);
  refused.erase("refusal");
  EXPECT_EQ(refused, c.expected);
  EXPECT_EQ(linkSweepDownload(cables, c.sweep.link, c.sweep.range, Format::Csv), "");
  EXPECT_EQ(linkSweepSvg(cables, c.sweep.link, c.sweep.range, {}), "");
}

// A link with nothing to refuse at the ranges used with it, so that a refusal can come only from
// the range.
const LinkArguments oneSegment{"", {"1:3ft:N,N"}, {}, ""};

// Builds a case from its parts. The name goes in twice, for the test's own name and for the
// messages of the sweep inside.
SweepRefusalCase refusal(const char* name, LinkArguments link, PageLinkRange range,
                         const char* expected) {
  return {name, {name, std::move(link), std::move(range)}, Json::parse(expected)};
}

// Points are evenly spaced and the first one refused is reported. From 100 to 2000 MHz in 20
// points the step is 1900 / 19 = 100 MHz, so the UHF connector is refused at 500. From 100 to 6000
// in 3 points the middle one is 3050, already above the loss's last point at 2.4G. Segments and
// losses are numbered from 1. The case names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PageLinkSweepRefusals,
    testing::Values(
        // RA45P-50 is rated to 2300 MHz: the first point above it is 2500 MHz.
        refusal("ASegmentAboveItsCablesMaximum", {"", {"1:3ft:N,N", "RA45P-50:30m:N,N"}, {}, ""},
                {"1000", "3000", "5"},
                R"({"frequencyMhz": 2500, "segment": 2, "reason": "cable-rated-below"})"),
        refusal("AConnectorAboveItsLimit", {"", {"1:3ft:N,N", "1:3ft:N,UHF"}, {}, ""},
                {"100", "2000", "20"},
                R"({"frequencyMhz": 500, "segment": 2, "reason": "connector-rated-below"})"),
        refusal("ALossOutsideItsPoints", {"", {"1:3ft:N,N"}, {"0.2@100M,0.4@2.4G:arrester"}, ""},
                {"100", "6000", "3"}, R"({"frequencyMhz": 3050, "loss": 1})"),
        refusal("AnUnreadableFrom", oneSegment, {"low", "6000", "3"},
                R"({"field": "from", "kind": "unreadable"})"),
        refusal("AToOutsideTheRange", oneSegment, {"100", "30G", "3"},
                R"({"field": "to", "kind": "out-of-range"})"),
        refusal("AToBelowFrom", oneSegment, {"2400", "100", "3"},
                R"({"field": "to", "kind": "below-from"})"),
        refusal("NoPoint", oneSegment, {"100", "200", "0"},
                R"({"field": "points", "kind": "out-of-range"})"),
        refusal("MorePointsThanALinkTakes", oneSegment, {"100", "200", "100001"},
                R"({"field": "points", "kind": "out-of-range"})"),
        refusal("AnUnknownCable", {"", {"NOSUCH:3ft:N,N"}, {}, ""}, {"1", "2", "2"},
                R"({"segment": 1, "reason": "field"})"),
        refusal("TheLoadTwice", {"", {"1:3ft:N,N"}, {}, "", {"1.5", "14", ""}}, {"1", "2", "2"},
                R"({"reason": "load-twice"})")),
    [](const testing::TestParamInfo<SweepRefusalCase>& test) { return test.param.name; });

// The page computes and lists its whole range again at each key, so it lists fewer frequencies
// than the tool writes, and says where to get more.
TEST(PageLinkSweep, ListsUpToItsOwnNumberOfFrequencies) {
  const CableSet cables(builtInCatalogue());
  const auto points = [](int n) { return PageLinkRange{"100", "3000", std::to_string(n), false}; };
  const Json most = Json::parse(linkSweepJson(cables, oneSegment, points(mostPageLinkRangePoints)));
  ASSERT_TRUE(most.contains("rows")) << most.dump().substr(0, 200);
  EXPECT_EQ(most["rows"].size(), static_cast<std::size_t>(mostPageLinkRangePoints));
  // One point above the page's limit, and then mostLinkSweepPoints: both must get the page's own
  // kind of refusal, not "out-of-range".
  for (const int refused : {mostPageLinkRangePoints + 1, mostLinkSweepPoints}) {
    Json answer = Json::parse(linkSweepJson(cables, oneSegment, points(refused)));
    // The empty default lets an answer without a refusal fail this check instead of throwing.
    EXPECT_NE(answer.value("refusal", "").find("`quillons link` takes up to 100000"),
              std::string::npos)
        << answer.dump();
    answer.erase("refusal");
    EXPECT_EQ(answer, Json::parse(R"({"field": "points", "kind": "more-than-the-page-lists"})"));
    EXPECT_EQ(linkSweepDownload(cables, oneSegment, points(refused), Format::Csv), "");
  }
}

// Goes round once at a single frequency: the page's JSON must be the tool's, and that same JSON
// read as a link file must give back the texts that were typed.
TEST(PageLink, TheLoadAndTheVelocityFactorAreTheToolsAndALinkFileFillsTheirFields) {
  const CableSet cables(builtInCatalogue());
  const LinkArguments loaded{
      "2400", {"1:3ft:N,N", "RA20P-50:30m:N,N"}, {}, "100W", {"1.5", "", "0.85"}};
  const Outcome tool = quillons({"link", "--frequency", "2400", "--segment", "1:3ft:N,N",
                                 "--segment", "RA20P-50:30m:N,N", "--power", "100W", "--load-swr",
                                 "1.5", "--velocity-factor", "0.85", "--format", "json"});
  ASSERT_EQ(tool.status, 0) << tool.err;
  EXPECT_EQ(linkJson(cables, loaded), tool.out);
  const Json total = Json::parse(tool.out)["total"];
  EXPECT_TRUE(total.contains("inputSwr") && total.contains("delayNs")) << total.dump();

  const Json fields = Json::parse(linkFileJson(cables, tool.out, "loaded.json"))["link"];
  EXPECT_EQ(fields["loadSwr"], "1.5");
  // The file gives the load as an SWR, so the return loss stays empty. Filling both would make the
  // link one that is refused for having its load twice.
  EXPECT_EQ(fields["loadReturnLoss"], "");
  EXPECT_EQ(fields["velocityFactor"], "0.85");
  const std::string byReturnLoss =
      R"({"frequency": "900", "segments": [{"cable": 1, "length": "3ft", "connectors": "N,N"}],
          "loadReturnLoss": "14dB"})";
  EXPECT_EQ(Json::parse(linkFileJson(cables, byReturnLoss, "rl.json"))["link"]["loadReturnLoss"],
            "14dB");

  // Adds a return loss beside the SWR of 1.5 already there, which makes two loads.
  LinkArguments twice = loaded;
  twice.afterLoss.loadReturnLoss = "14";
  EXPECT_EQ(Json::parse(linkJson(cables, twice))["reason"], "load-twice");
}

// A link written across a range has no single frequency. Read the plain way it is refused; with
// the last argument true it is taken, and the frequency comes back as null.
TEST(PageLinkFile, AcrossFrequencyMayLeaveItsFrequencyOut) {
  const CableSet cables(builtInCatalogue());
  const std::string written = linkSweepJson(cables, sweeps[0].link, sweeps[0].range);
  EXPECT_TRUE(Json::parse(linkFileJson(cables, written, "range.json")).contains("refusal"));
  const Json read = Json::parse(linkFileJson(cables, written, "range.json", true));
  ASSERT_TRUE(read.contains("link")) << read.dump();
  EXPECT_TRUE(read["link"]["frequency"].is_null());
  EXPECT_EQ(read["link"]["segments"].size(), 3u);
  EXPECT_EQ(read["link"]["power"], "50dBm");
  // The load and the velocity factor are written across frequency too, and read back.
  const std::string loaded = linkSweepJson(cables, sweeps[3].link, sweeps[3].range);
  const Json fields = Json::parse(linkFileJson(cables, loaded, "range.json", true))["link"];
  EXPECT_EQ(fields["loadSwr"], "1.5");
  EXPECT_EQ(fields["velocityFactor"], "0.85");
}

}  // namespace
}  // namespace quillons
