// quillons link across frequency, and fixed losses that change with frequency: every line of a
// link across frequency is the total of `link --frequency F` at its frequency.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/svg_elements.h"
#include "testing/test_folder.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using namespace testing_cli;
using Json = nlohmann::json;

// Two segments, so one junction, and two fixed losses: the first has points from 100 to 6000 MHz,
// the second is the same at any frequency. A run outside 100 to 6000 MHz is refused, so tests that
// expect an answer stay inside. No frequency is given here; a run adds --frequency, or --from and
// --to.
const std::vector<std::string> chain = {"link",
                                        "--segment",
                                        "4:30m:N,N",
                                        "--segment",
                                        "1:2m:N,SMA",
                                        "--loss",
                                        "0.2@100M,0.4@2.4G,0.9@6G:lightning arrester",
                                        "--loss",
                                        "0.3:splitter"};

// The CSV fields of a single link's total line, after kind and the empty ones: insertionLoss on.
std::vector<std::string> totalFields(const std::string& csv) {
  // The total is the last line of a single link's CSV. Its values are looked up by column name and
  // collected in the order of the sweep's header, so the result can be compared with a sweep line
  // as it stands.
  const std::vector<std::string> all = lines(csv);
  const std::vector<std::string> head = fields(all.front());
  const std::vector<std::string> total = fields(all.back());
  EXPECT_EQ(total.at(1), "total");
  std::vector<std::string> result = {total.at(0)};
  for (const char* column :
       {"insertionLoss", "efficiency", "lowestLoss", "highestLoss", "powerOutWatts", "powerOutDbm",
        "powerOutWattsLowest", "powerOutWattsHighest"}) {
    const auto at = std::find(head.begin(), head.end(), column);
    // A column the header lacks is passed over. Without --power the result must come to five
    // fields, as many as the sweep's header has then; with it, nine.
    if (at != head.end()) result.push_back(total.at(static_cast<std::size_t>(at - head.begin())));
  }
  return result;
}

// Runs the sweep, then the single link again at the frequency printed on each of its 50 lines, and
// compares the fields as text. A difference in rounding or number format between the two ways
// fails here, with the frequency in the message.
TEST(LinkAcrossFrequency, EachLineIsTheTotalOfTheLinkAtItsFrequency) {
  for (const bool power : {false, true}) {
    // Both ends count as points, so 50 points from 100 to 6000 MHz lie 5900 / 49, about 120.4 MHz,
    // apart. With the header that makes the 51 lines asserted below.
    std::vector<std::string> sweep =
        with(chain, {"--from", "100", "--to", "6G", "--points", "50", "--quiet"});
    if (power) sweep = with(sweep, {"--power", "100W"});
    const Outcome csv = quillons(sweep);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows.front(), power ? "frequencyMhz,insertionLoss,efficiency,lowestLoss,highestLoss,"
                                    "powerOutWatts,powerOutDbm,powerOutWattsLowest,"
                                    "powerOutWattsHighest"
                                  : "frequencyMhz,insertionLoss,efficiency,lowestLoss,highestLoss");
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const std::string mhz = fields(rows[i]).at(0);
      std::vector<std::string> one = with(chain, {"--frequency", mhz, "--format", "csv"});
      if (power) one = with(one, {"--power", "100W"});
      const Outcome single = quillons(one);
      ASSERT_EQ(single.status, 0) << single.err;
      EXPECT_EQ(fields(rows[i]), totalFields(single.out)) << mhz;
    }
  }
}

// CSV is the reference: the other three formats are compared with it line by line, on a
// logarithmic spacing and with power, so that the power columns of the JSON are covered too.
TEST(LinkAcrossFrequency, JsonNdjsonAndTheCorrectionTableGiveTheSameTotals) {
  const std::vector<std::string> sweep =
      with(chain, {"--from", "100", "--to", "6G", "--points", "17", "--log", "--power", "5W"});
  const Outcome csv = quillons(sweep);
  const Outcome json = quillons(with(sweep, {"--format", "json"}));
  const Outcome ndjson = quillons(with(sweep, {"--format", "ndjson"}));
  const Outcome correction = quillons(with(sweep, {"--format", "correction"}));
  for (const Outcome* run : {&csv, &json, &ndjson, &correction})
    ASSERT_EQ(run->status, 0) << run->err;
  const std::vector<std::string> csvRows = lines(csv.out);
  const Json rows = Json::parse(json.out).at("rows");
  const std::vector<std::string> ndjsonRows = lines(ndjson.out);
  const std::vector<std::string> points = lines(correction.out);
  ASSERT_EQ(rows.size(), 17u);
  ASSERT_EQ(ndjsonRows.size(), 17u);
  ASSERT_EQ(points.size(), 17u);
  // The first newline must belong to the first CR LF pair. If there is no such pair, npos + 1
  // wraps to 0, which matches only an output that starts with a newline, so a table with bare
  // newlines still fails.
  EXPECT_EQ(correction.out.find('\n'), correction.out.find("\r\n") + 1);
  const std::vector<std::string> columns = fields(csvRows.front());
  for (std::size_t i = 0; i < 17; ++i) {
    const std::vector<std::string> line = fields(csvRows[i + 1]);
    EXPECT_EQ(Json::parse(ndjsonRows[i]), rows[i]);
    for (std::size_t c = 0; c < columns.size(); ++c)
      EXPECT_DOUBLE_EQ(rows[i].at(columns[c]).get<double>(), std::stod(line[c])) << columns[c];
    const std::vector<std::string> point = fields(points[i]);
    // The correction table gives the frequency in hertz as a whole number: 100 MHz is 100000000.
    // llround takes off what the multiplication by 1e6 may leave behind in a double.
    EXPECT_EQ(point.at(0), fmt::format("{}", std::llround(std::stod(line[0]) * 1e6)));
    EXPECT_EQ(point.at(1), line[1]);  // the whole link's insertion loss
  }
  // The link as given, its losses' points among it, so that the document says what was computed.
  const Json document = Json::parse(json.out);
  EXPECT_EQ(document.at("losses").at(0).at("db").at(2), (Json{{"mhz", 6000}, {"db", 0.9}}));
  EXPECT_EQ(document.at("power"), "5W");
}

TEST(LinkAcrossFrequency, IsRefusedAtTheFirstFrequencyWithoutAValue) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // In the first case the step of 1000 MHz gives 100, 1100 and so on; 13100 MHz is still within
  // the rating of 13500 MHz, and the fifteenth frequency, 14100 MHz, is the one refused. In the
  // second the very first frequency lies below the arrester's lowest point, and the loss is
  // refused there, not extended. The last case asks for one frequency more than the limit.
  const Case cases[] = {
      {{"link", "--segment", "4:30m:N,N", "--from", "100", "--to", "14.1G", "--step", "1G"},
       "at 14100 MHz, segment 1 (MV15P-50): FREQUENCY TOO HIGH: the cable is rated to 13500 MHz"},
      {with(chain, {"--from", "50", "--to", "6G", "--points", "3"}),
       "at 50 MHz, fixed loss 1 (lightning arrester) has values from 100 to 6000 MHz, not at 50 "
       "MHz: give it a point at or beyond 50 MHz"},
      {with(chain, {"--from", "100", "--to", "6G"}),
       "a link across frequency needs --step or --points"},
      {with(chain, {"--from", "100", "--to", "6G", "--points", "3", "--format", "text"}),
       "a link across frequency is written as csv (the default), json, ndjson or correction"},
      {with(chain, {"--frequency", "2400", "--format", "ndjson"}),
       "--format ndjson, correction and svg are for a link across frequency: give --from and "
       "--to with --points or --step in place of --frequency"},
      {with(chain, {"--from", "100", "--to", "6G", "--points", "100001"}),
       "a link across frequency has at most 100000 frequencies (not 100001): take fewer --points "
       "or a larger --step"},
  };
  for (const Case& c : cases) {
    const Outcome run = quillons(c.arguments);
    EXPECT_EQ(run.status, 2) << c.message;
    // Nothing may reach the output, even where fourteen frequencies before the refused one have an
    // answer: no part of a table is written ahead of the error.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillons: " + c.message + "\n");
  }
}

// The chart draws the totals the CSV gives: the total, and the mismatch range filled between its
// lowest and highest loss.
TEST(LinkAcrossFrequency, ItsChartIsTheCoresChartOfTheTotalAndTheMismatchRange) {
  const std::vector<std::string> sweep =
      with(chain, {"--from", "100", "--to", "6G", "--points", "9"});
  const Outcome svg = quillons(with(sweep, {"--format", "svg"}));
  ASSERT_EQ(svg.status, 0) << svg.err;
  EXPECT_TRUE(svg.out.starts_with("<?xml") || svg.out.starts_with("<svg")) << svg.out.substr(0, 80);
  for (const char* name :
       {"Total insertion loss", "Range with the mismatch",
        "Insertion loss of a link of 2 segments and its fixed losses across frequency"})
    EXPECT_NE(svg.out.find(name), std::string::npos) << name;
  // The band's edges are the CSV's lowest and highest loss at each frequency.
  const std::vector<std::string> csv = lines(quillons(sweep).out);
  const std::vector<std::string> head = fields(csv.at(0));
  // Gives a column's index in a CSV line. A name the header lacks gives head.size(), and line.at()
  // then throws on a line as wide as the header.
  const auto column = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(head.begin(), head.end(), name) - head.begin());
  };
  // Builds the text the band should carry: frequency,lowest,highest for each point, with a space
  // between points. The frequency stays as the CSV printed it, while the losses pass through float
  // and print as the shortest text for that float, because the comparison with data-points below
  // is by characters.
  std::string expected;
  for (std::size_t i = 1; i < csv.size(); ++i) {
    const std::vector<std::string> line = fields(csv[i]);
    expected += (i == 1 ? "" : " ") + line.at(column("frequencyMhz")) + "," +
                fmt::format("{}", std::stof(line.at(column("lowestLoss")))) + "," +
                fmt::format("{}", std::stof(line.at(column("highestLoss"))));
  }
  const auto bands = testing_svg::elements(svg.out, "polygon", "band");
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].at("data-points"), expected);
  EXPECT_EQ(testing_svg::elements(svg.out, "path", "line").size(), 1u);  // the total alone
  const Outcome one = quillons({"link", "--segment", "4:30m:N,N", "--from", "100", "--to", "6G",
                                "--points", "9", "--format", "svg"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_NE(one.out.find("Total insertion loss"), std::string::npos);
  EXPECT_EQ(one.out.find("with the mismatch"), std::string::npos);  // one segment, no junction
}

TEST(FixedLossAcrossFrequency, IsInterpolatedAtOneFrequencyAndShownAsTheTotalTakesIt) {
  const Outcome json = quillons(with(chain, {"--frequency", "3300", "--format", "json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const Json document = Json::parse(json.out);
  const Json arrester = document.at("losses").at(0);
  EXPECT_EQ(arrester.at("dbAtFrequency"), 0.53);  // 0.4 + 900 / 3600 * 0.5 = 0.525, half up
  const double segments = document.at("segments").at(0).at("insertionLoss").get<double>() +
                          document.at("segments").at(1).at("insertionLoss").get<double>();
  // The figures shown must add up to the total shown: both segments, the arrester's rounded 0.53
  // and the splitter's 0.3. The tolerance only absorbs binary fractions.
  EXPECT_NEAR(document.at("total").at("insertionLoss").get<double>(), segments + 0.53 + 0.3, 1e-9);
  const Outcome text = quillons(with(chain, {"--frequency", "3300"}));
  EXPECT_NE(text.out.find("lightning arrester"), std::string::npos);
  EXPECT_NE(text.out.find("0.53\n"), std::string::npos) << text.out;
  const Outcome csv = quillons(with(chain, {"--frequency", "3300", "--format", "csv"}));
  // The loss stands in the insertionLoss column, the fifteenth; the empty fields between the name
  // and the loss are those of length, connectors and attenuation, which a fixed loss does not
  // have.
  EXPECT_NE(csv.out.find("3300,loss,1,,lightning arrester,,,,,,,,,,0.53,"), std::string::npos)
      << csv.out;
}

TEST(FixedLossAcrossFrequency, ItsPointsAreRefusedInOneSentence) {
  const std::vector<std::string> link = {"link", "--frequency", "2400", "--segment", "4:30m:N,N"};
  struct Case {
    std::string loss;
    std::string message;
  };
  // The first four are refused while the option is read, so the message quotes the option. The
  // last one is well formed and fails when the link is computed at 2400 MHz, beyond its last
  // point, so the message names the loss by number and label.
  const Case cases[] = {
      {"0.2@100M:one point",
       "--loss \"0.2@100M:one point\": a loss that changes with frequency needs from 2 to 100 "
       "points (not 1); give a single loss as one number"},
      {"0.2@100M,0.4@50:down",
       "--loss \"0.2@100M,0.4@50:down\": the points of a loss must go up in frequency (50 MHz "
       "follows 100 MHz)"},
      {"0.2@100M,0.4:no frequency",
       "--loss \"0.2@100M,0.4:no frequency\": \"0.4\" is not DB@FREQUENCY (for example "
       "0.4@2.4G)"},
      {"0.2@100M,0.4@30G:too high",
       "--loss \"0.2@100M,0.4@30G:too high\": SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 "
       "MHz (not 30000 MHz)"},
      {"0.2@100M,0.3@200M:below",
       "fixed loss 1 (below) has values from 100 to 200 MHz, not at 2400 MHz: give it a point at "
       "or beyond 2400 MHz"},
  };
  for (const Case& c : cases) {
    const Outcome run = quillons(with(link, {"--loss", c.loss}));
    EXPECT_EQ(run.status, 2) << c.loss;
    EXPECT_EQ(run.err, "quillons: " + c.message + "\n") << c.loss;
  }
  // Writes 0@1,0@2 and so on to 0@101: the frequencies rise and stay within range, so the count,
  // one above 100, is all there is to refuse.
  std::string many = "0@1";
  for (int i = 2; i <= 101; ++i) many += fmt::format(",0@{}", i);
  const Outcome tooMany = quillons(with(link, {"--loss", many + ":many"}));
  EXPECT_EQ(tooMany.status, 2);
  EXPECT_NE(tooMany.err.find("needs from 2 to 100 points (not 101)"), std::string::npos)
      << tooMany.err;
}

TEST(FixedLossAcrossFrequency, ALinkFileGivesItsPointsAndReadsBackAcrossFrequency) {
  const TestFolder folder("quillons-link-sweep");
  // The JSON output serves as a link file: it is read back although it also holds results such as
  // total and junctions, and gives the same bytes again.
  const Outcome written = quillons(with(chain, {"--frequency", "2400", "--format", "json"}));
  ASSERT_EQ(written.status, 0) << written.err;
  const std::string file = folder.write("chain.json", written.out);
  const Outcome again = quillons({"link", "--file", file, "--format", "json"});
  EXPECT_EQ(again.out, written.out);
  const std::vector<std::string> band = {"--from", "100", "--to", "6G", "--points", "9"};
  const Outcome fromFile = quillons(with({"link", "--file", file}, band));
  const Outcome fromOptions = quillons(with(chain, band));
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_EQ(fromFile.out, fromOptions.out);
  // A link written across frequency, without a frequency of its own, reads back the same way.
  const std::string swept =
      folder.write("swept.json", quillons(with(with(chain, band), {"--format", "json"})).out);
  EXPECT_EQ(quillons(with({"link", "--file", swept}, band)).out, fromOptions.out);

  struct Case {
    std::string losses;
    std::string message;
  };
  // In the third case dB is not db: letter case counts, and the field is reported as unknown at
  // point 2. The last is a well-formed loss that ends at 200 MHz while the file asks for 2400 MHz.
  const Case cases[] = {
      {R"([{"db": [{"mhz": 100, "db": 0.2}], "label": "arrester"}])",
       "loss 1 db: a loss that changes with frequency needs from 2 to 100 points (not 1); give a "
       "single loss as one number"},
      {R"([{"db": [{"mhz": 100, "db": 0.2}, {"mhz": 90, "db": 0.3}], "label": "arrester"}])",
       "loss 1 db: the points of a loss must go up in frequency (90 MHz follows 100 MHz)"},
      {R"([{"db": [{"mhz": 100, "db": 0.2}, {"mhz": 900, "dB": 0.3}], "label": "arrester"}])",
       "loss 1 db point 2 dB: unknown field"},
      {R"([{"db": [{"mhz": 100, "db": 0.2}, 7], "label": "arrester"}])",
       "loss 1 db point 2: must be {\"mhz\": ..., \"db\": ...}"},
      {R"([{"db": [{"mhz": 100, "db": 0.2}, {"mhz": 200, "db": 0.3}], "label": "arrester"}])",
       "fixed loss 1 (arrester) has values from 100 to 200 MHz, not at 2400 MHz: give it a point "
       "at or beyond 2400 MHz"},
  };
  for (const Case& c : cases) {
    // Frequency and segment are good in each file, so that the losses spliced in are the one thing
    // to refuse.
    const std::string bad =
        folder.write("bad.json", R"({"frequency": 2400, "segments": [{"cable": 4, "length": "30m",
        "connectors": ["N", "N"]}], "losses": )" +
                                     c.losses + "}");
    const Outcome run = quillons({"link", "--file", bad});
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, "quillons: " + bad + ": " + c.message + "\n") << c.losses;
  }
  // Across frequency the file is named too.
  const std::string narrow = folder.write(
      "narrow.json", R"({"segments": [{"cable": 4, "length": "30m", "connectors": ["N", "N"]}],
      "losses": [{"db": [{"mhz": 100, "db": 0.2}, {"mhz": 200, "db": 0.3}], "label": "x"}]})");
  // Nine points from 100 to 6000 MHz are 5900 / 8 = 737.5 MHz apart. The loss has a value at the
  // first, 100 MHz, and none at the second, 837.5 MHz, which is therefore the one named.
  const Outcome run = quillons(with({"link", "--file", narrow}, band));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "quillons: " + narrow +
                         ": at 837.5 MHz, fixed loss 1 (x) has values from 100 to 200 MHz, "
                         "not at 837.5 MHz: give it a point at or beyond 837.5 MHz\n");
}

}  // namespace
}  // namespace quillons
