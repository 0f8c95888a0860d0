// quillons link: several assemblies in a chain, each as the insertion-loss table computes it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/input_limits.h"
#include "testing/test_folder.h"

namespace quillons {
namespace {

using namespace testing_cli;
using Json = nlohmann::json;

// The table's row for one assembly.
Json tableRow(const std::string& frequency, const std::string& length,
              const std::string& connectors, int cable, const std::string& catalogue = "") {
  // Asks the insertion-loss command, not link, for the same assembly, so that the expected values
  // come from the other command's output. The catalogue is passed on only when one is named.
  std::vector<std::string> arguments = {"insertion-loss", "--frequency", frequency,
                                        "--length",       length,        "--connectors",
                                        connectors,       "--format",    "json"};
  if (!catalogue.empty()) arguments.insert(arguments.end(), {"--catalogue", catalogue});
  const Json rows = Json::parse(quillons(arguments).out).at("rows");
  for (const Json& row : rows) {
    if (row.at("cable") == cable) return row;
  }
  // Returning a null Json after the failure is recorded makes the caller's at() throw, so no
  // comparison goes on with a made-up row.
  ADD_FAILURE() << "no row for cable " << cable;
  return Json();
}

double roundedHundredths(double value) {
  // Rounds half up to two decimals: 32.214 becomes 3221.4, then floor(3221.9) = 3221, then 32.21.
  // The expected figures go through it because the tool shows losses and efficiency to the
  // hundredth.
  return std::floor(value * 100 + 0.5) / 100;
}

double reflection(double vswr) {
  // The magnitude of the reflection coefficient for a VSWR of 1 or more: 1.15 gives 0.15 / 2.15 =
  // 0.0698, and a perfect match of 1 gives 0.
  return (vswr - 1) / (vswr + 1);
}

// Three segments at 2400 MHz, whose end VSWRs the tables of the catalogue give:
//   1: SQ10P-50, 50 ft (class 4), band 1 of group 1: TYPE N 1.15 at both ends;
//   2: RA20P-50, 10 m = 32.8 ft (class 3), band 2 of group 9: TYPE N 1.35, 7/16 DIN 1.2;
//   3: MV30P-50, 120 ft (class 6), band 2 of group 6: 7/16 DIN 1.15, TYPE N 1.35.
const std::vector<std::string> threeSegments = {"link",
                                                "--frequency",
                                                "2.4G",
                                                "--segment",
                                                "1:50ft:N,N",
                                                "--segment",
                                                "RA20P-50:10m:TYPE N,7/16",
                                                "--segment",
                                                "mv30p-50:120:DIN,1",
                                                "--loss",
                                                "0.4:lightning arrester",
                                                "--loss",
                                                "3.5dB:splitter",
                                                "--power",
                                                "100W"};

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  // arguments is a copy, so the shared constants such as threeSegments stay as they are and a test
  // can extend them freely.
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// What link prints for a segment has to equal, digit for digit, the row that insertion-loss prints
// for the same cable, length and connectors. A second way of computing a segment that drifts from
// the table would fail here.
TEST(Link, EverySegmentIsTheInsertionLossTablesRow) {
  const Outcome run = quillons(with(threeSegments, {"--format", "json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json link = Json::parse(run.out);
  const Json segments = link.at("segments");
  ASSERT_EQ(segments.size(), 3u);
  // The same assemblies are spelled differently here: RA20P-50 is cable 9 and mv30p-50 is cable 6,
  // and the connectors TYPE N,7/16 and DIN,1 become N,DIN and DIN,N. The comparison therefore
  // covers the reading of names, in either letter case, as well.
  const Json expected[] = {tableRow("2.4G", "50ft", "N,N", 1), tableRow("2.4G", "10m", "N,DIN", 9),
                           tableRow("2.4G", "120", "DIN,N", 6)};
  for (std::size_t i = 0; i < 3; ++i) {
    for (const char* key : {"attenuationPer100", "totalAttenuation", "insertionLoss", "efficiency"})
      EXPECT_EQ(segments.at(i).at(key), expected[i].at(key)) << "segment " << i + 1 << " " << key;
    EXPECT_EQ(segments.at(i).at("cable"), expected[i].at("name"));
    EXPECT_EQ(segments.at(i).at("source"), "built-in");
  }
  EXPECT_EQ(segments.at(1).at("length"), "10m");
  EXPECT_EQ(segments.at(1).at("lengthClass"), 3);
  EXPECT_EQ(segments.at(2).at("connectors"), Json::parse(R"(["7/16 DIN", "TYPE N"])"));
}

TEST(Link, TotalsAndJunctionRangesAgreeWithTheirDefinitions) {
  const Json link = Json::parse(quillons(with(threeSegments, {"--format", "json"})).out);
  const double segmentLosses[] = {tableRow("2.4G", "50ft", "N,N", 1).at("insertionLoss"),
                                  tableRow("2.4G", "10m", "N,DIN", 9).at("insertionLoss"),
                                  tableRow("2.4G", "120", "DIN,N", 6).at("insertionLoss")};
  // The sum starts from the segment losses as shown, already rounded to the hundredth, and adds
  // the two fixed losses; roundedHundredths then removes binary noise.
  const double total =
      roundedHundredths(segmentLosses[0] + segmentLosses[1] + segmentLosses[2] + 0.4 + 3.5);
  const Json& totals = link.at("total");
  EXPECT_NEAR(totals.at("insertionLoss").get<double>(), total, 1e-9);
  // Efficiency is worked out from the rounded total, so the two figures shown agree with each
  // other.
  EXPECT_NEAR(totals.at("efficiency").get<double>(),
              std::floor(100 * std::pow(10, -total / 10) * 100 + 0.5) / 100, 1e-9);

  // The facing ends: segment 1's TYPE N (1.15) and segment 2's TYPE N (1.35); segment 2's
  // 7/16 DIN (1.2) and segment 3's 7/16 DIN (1.15).
  const double facing[2][2] = {{1.15, 1.35}, {1.2, 1.15}};
  double less = 0, more = 0;
  const Json& junctions = link.at("junctions");
  ASSERT_EQ(junctions.size(), 2u);
  for (std::size_t j = 0; j < 2; ++j) {
    // Two mismatches facing each other add or cancel by phase, which is unknown, so the loss lies
    // between two extremes. For the first junction the product is 0.0698 * 0.1489 = 0.0104, giving
    // 20 * log10(1.0104) = 0.090 dB less and -20 * log10(0.9896) = 0.091 dB more.
    const double product = reflection(facing[j][0]) * reflection(facing[j][1]);
    less += 20 * std::log10(1 + product);
    more += -20 * std::log10(1 - product);
    EXPECT_EQ(junctions.at(j).at("segments"), (Json::array({j + 1, j + 2})));
    EXPECT_NEAR(junctions.at(j).at("vswr").at(0).get<double>(), facing[j][0], 1e-6);
    EXPECT_NEAR(junctions.at(j).at("vswr").at(1).get<double>(), facing[j][1], 1e-6);
    // The tolerances leave room for the rounding of the output: half of the fourth decimal for the
    // reflection, half a hundredth for the two changes in dB.
    EXPECT_NEAR(junctions.at(j).at("reflection").at(0).get<double>(), reflection(facing[j][0]),
                5e-5);
    EXPECT_NEAR(junctions.at(j).at("lessDb").get<double>(), 20 * std::log10(1 + product), 5e-3);
    EXPECT_NEAR(junctions.at(j).at("moreDb").get<double>(), -20 * std::log10(1 - product), 5e-3);
  }
  // The range uses the unrounded sums and rounds once at the end. Adding up the shown lessDb and
  // moreDb instead could be a hundredth off with several junctions.
  EXPECT_NEAR(totals.at("lowestLoss").get<double>(), roundedHundredths(total - less), 1e-9);
  EXPECT_NEAR(totals.at("highestLoss").get<double>(), roundedHundredths(total + more), 1e-9);
  EXPECT_NEAR(totals.at("powerOutWatts").get<double>(), 100 * std::pow(10, -total / 10), 1e-4);
  // 100 W is 100000 mW, and 10 * log10(100000) = 50 dBm, so in dBm the loss is simply taken off.
  EXPECT_NEAR(totals.at("powerOutDbm").get<double>(), 50 - total, 1e-9);
  // The ends cross over: the highest loss leaves the least power. The power comes from the rounded
  // ends of the range, so it agrees with the losses shown beside it.
  EXPECT_NEAR(totals.at("powerOutWattsLowest").get<double>(),
              100 * std::pow(10, -roundedHundredths(total + more) / 10), 1e-4);
  EXPECT_NEAR(totals.at("powerOutWattsHighest").get<double>(),
              100 * std::pow(10, -roundedHundredths(total - less) / 10), 1e-4);
}

TEST(Link, OneSegmentIsItsTableRowWithNoJunction) {
  const Json link = Json::parse(
      quillons({"link", "--frequency", "2400", "--segment", "1:50:N,N", "--format", "json"}).out);
  // A chain of one has no facing ends, so the range closes up to the total itself.
  EXPECT_TRUE(link.at("junctions").empty());
  EXPECT_TRUE(link.at("losses").empty());
  // The typical request of the interactive program: 4.92 dB and 32.21 %.
  EXPECT_EQ(link.at("total"), Json::parse(R"({"insertionLoss": 4.92, "efficiency": 32.21,
      "lowestLoss": 4.92, "highestLoss": 4.92})"));
  // Without --power there is no power field, and the exact comparison of total above already rules
  // out any powerOut field in it.
  EXPECT_FALSE(link.contains("power"));
}

TEST(Link, CsvHasALineForEverySegmentLossJunctionAndTheTotal) {
  const Outcome run = quillons(with(threeSegments, {"--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> csv = lines(run.out);
  // One header, three segments, two fixed losses, two junctions and one total, in that order. The
  // fixed indices used below rely on it.
  ASSERT_EQ(csv.size(), 1u + 3 + 2 + 2 + 1);
  EXPECT_EQ(csv[0],
            "frequencyMhz,kind,item,cable,name,source,length,lengthUnit,connector1,connector2,"
            "vswr1,vswr2,attenuationPer100,totalAttenuation,insertionLoss,efficiency,lowestChange,"
            "highestChange,lowestLoss,highestLoss,powerOutWatts,powerOutDbm,powerOutWattsLowest,"
            "powerOutWattsHighest,reflectiveLoss,connectorLoss");
  const Json table = tableRow("2.4G", "50ft", "N,N", 1);
  // 9.64 dB per 100 ft over 50 ft is 4.82 dB. The last two fields, 0.02 reflective and 0.08
  // connector loss, bring it to 4.92 dB, and 10^-0.492 is 32.21 %. The eight empty fields between
  // belong to junctions and the total.
  EXPECT_EQ(csv[1],
            "2400,segment,1,1,SQ10P-50,built-in,50,ft,TYPE N,TYPE N,1.15,1.15,9.64,4.82,"
            "4.92,32.21,,,,,,,,,0.02,0.08");
  EXPECT_EQ(csv[3].substr(0, 47), "2400,segment,3,6,MV30P-50,built-in,120,ft,7/16 ");
  EXPECT_EQ(csv[4], "2400,loss,1,,lightning arrester,,,,,,,,,,0.4,,,,,,,,,,,");
  EXPECT_EQ(csv[5], "2400,loss,2,,splitter,,,,,,,,,,3.5,,,,,,,,,,,");
  EXPECT_EQ(csv[6].substr(0, 47), "2400,junction,1,,,,,,TYPE N,TYPE N,1.15,1.35,,,");
  // After the two VSWRs come four empty fields and then lowestChange, which is negative because it
  // is the most by which the reflections can lower the loss.
  EXPECT_TRUE(csv[7].starts_with("2400,junction,2,,,,,,7/16 DIN,7/16 DIN,1.2,1.15,,,,,-0."))
      << csv[7];
  // Totals of the same link as JSON, against which the CSV's numbers are read by position: 14 is
  // insertionLoss, 18 and 19 the range, 20 powerOutWatts.
  const Json totals =
      Json::parse(quillons(with(threeSegments, {"--format", "json"})).out).at("total");
  const std::vector<std::string> total = fields(csv[8]);
  ASSERT_EQ(total.size(), 26u);
  EXPECT_EQ(total[1], "total");
  EXPECT_EQ(std::stod(total[14]), totals.at("insertionLoss").get<double>());
  EXPECT_EQ(std::stod(total[18]), totals.at("lowestLoss").get<double>());
  EXPECT_EQ(std::stod(total[19]), totals.at("highestLoss").get<double>());
  EXPECT_EQ(std::stod(total[20]), totals.at("powerOutWatts").get<double>());
}

// Each column of the CSV means one thing: a junction's change of the total, or the total's range,
// each empty on every other line.
TEST(Link, CsvColumnsMeanOneThingOnEveryLine) {
  // Says for a kind of line which of the two column pairs it fills; the loop expects the other
  // pair to be empty, so a new kind of line needs an entry here.
  struct Kind {
    std::string kind;
    bool changes, range;  // lowestChange and highestChange, lowestLoss and highestLoss
  };
  const Kind kinds[] = {{"segment", false, false},
                        {"loss", false, false},
                        {"junction", true, false},
                        {"total", false, true}};
  const std::vector<std::string> csv =
      lines(quillons(with(threeSegments, {"--format", "csv"})).out);
  const Json json = Json::parse(quillons(with(threeSegments, {"--format", "json"})).out);
  const std::vector<std::string> names = fields(csv.at(0));
  // An unknown name is recorded as a failure, and line.at() then throws, since the index equals
  // the length of the line.
  const auto column = [&](const std::vector<std::string>& line, const std::string& name) {
    const auto at = std::find(names.begin(), names.end(), name);
    EXPECT_NE(at, names.end()) << name;
    return line.at(static_cast<std::size_t>(at - names.begin()));
  };
  // Pairs the nth junction line of the CSV with the nth junction of the JSON, which relies on both
  // listing them in the same order.
  std::size_t junctions = 0;
  for (std::size_t i = 1; i < csv.size(); ++i) {
    const std::vector<std::string> line = fields(csv[i]);
    ASSERT_EQ(line.size(), names.size()) << csv[i];
    const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                   [&](const Kind& k) { return k.kind == line[1]; });
    // Stops the test at an unknown kind, because the lines below dereference the iterator.
    ASSERT_NE(kind, std::end(kinds)) << csv[i];
    for (const char* name : {"lowestChange", "highestChange"})
      EXPECT_EQ(column(line, name).empty(), !kind->changes) << name << ": " << csv[i];
    for (const char* name : {"lowestLoss", "highestLoss"})
      EXPECT_EQ(column(line, name).empty(), !kind->range) << name << ": " << csv[i];
    if (kind->changes) {
      const Json& junction = json.at("junctions").at(junctions++);
      // The CSV writes the change with its sign and the JSON writes its size, so a lessDb of 0.09
      // stands as -0.09.
      EXPECT_EQ(std::stod(column(line, "lowestChange")), -junction.at("lessDb").get<double>());
      EXPECT_EQ(std::stod(column(line, "highestChange")), junction.at("moreDb").get<double>());
    }
    if (kind->range) {
      EXPECT_EQ(std::stod(column(line, "lowestLoss")),
                json.at("total").at("lowestLoss").get<double>());
      EXPECT_EQ(std::stod(column(line, "highestLoss")),
                json.at("total").at("highestLoss").get<double>());
    }
  }
  // Without this count the test would pass on a CSV with no junction lines at all.
  EXPECT_EQ(junctions, 2u);
}

TEST(Link, TextShowsTheSegmentsTheTotalsAndTheJunctionsWithin80Columns) {
  const Outcome run = quillons(threeSegments);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> text = lines(run.out);
  // size() counts bytes, which equals columns as long as the line is plain ASCII.
  for (const std::string& line : text) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(text[0], "Link at 2.4 GHz: 3 segments and 2 fixed losses");
  EXPECT_EQ(text[4],
            "   1 SQ10P-50             50 Ft  TYPE N-TYPE N       9.64   4.82    4.92   32.21");
  EXPECT_EQ(text[7], "     lightning arrester                                             0.40");
  const Json totals =
      Json::parse(quillons(with(threeSegments, {"--format", "json"})).out).at("total");
  const auto has = [&](const std::string& part) {
    return std::any_of(text.begin(), text.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  };
  // The width of 47 checks the place of the figure as well: it must end at the same column however
  // many digits it has.
  EXPECT_TRUE(has(
      fmt::format("TOTAL INSERTION LOSS{:>47.2f} dB", totals.at("insertionLoss").get<double>())));
  EXPECT_TRUE(has(fmt::format("{:.2f} to {:.2f} dB", totals.at("lowestLoss").get<double>(),
                              totals.at("highestLoss").get<double>())));
  EXPECT_TRUE(has("      1-2  TYPE N      1.15  0.0698  TYPE N      1.35  0.1489"));
  EXPECT_TRUE(has("POWER OUT for 100 W in (50.00 dBm): "));
}

TEST(Link, AUserCableSegmentIsItsTableRowAndIsMarked) {
  const TestFolder folder("quillons-link-user");
  // WRN-400 has a vswrGroup and can be computed with connectors; BARE leaves it out and is refused
  // at the end for lack of connector data. User cables are numbered after the 25 built-in ones,
  // which makes WRN-400 cable 26.
  const std::string file = folder.write("shelf.json", R"({"cables": [
    {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
     "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 6000, "dbPer100ft": 11.1}]},
    {"name": "BARE", "maxFrequencyMhz": 6000, "attenuation": [{"mhz": 6000, "dbPer100ft": 9}]}]})");
  // The name is matched without regard to letter case, and the output gives it as the catalogue
  // spells it.
  const Outcome run = quillons({"link", "--frequency", "2400", "--segment", "wrn-400:3:N,SMA",
                                "--segment", "1:50:N,N", "--catalogue", file, "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json segment = Json::parse(run.out).at("segments").at(0);
  const Json row = tableRow("2400", "3", "N,SMA", 26, file);
  EXPECT_EQ(segment.at("source"), "user");
  EXPECT_EQ(segment.at("cable"), "WRN-400");
  for (const char* key : {"attenuationPer100", "totalAttenuation", "insertionLoss", "efficiency"})
    EXPECT_EQ(segment.at(key), row.at(key)) << key;
  const Outcome text =
      quillons({"link", "--frequency", "2400", "--segment", "26:3:N,SMA", "--catalogue", file});
  EXPECT_NE(text.out.find("   1 WRN-400*"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("* your own cable, from " + file), std::string::npos);
  const Outcome bare = quillons({"link", "--frequency", "2400", "--segment", "1:5:N,N", "--segment",
                                 "BARE:5:N,N", "--catalogue", file});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err, "quillons: segment 2 (BARE): NO CONNECTOR DATA FOR THIS CABLE\n");
}

// One refused call. name becomes the end of the generated test's name, so it must be letters,
// digits or underscores and differ within a list; arguments leave out the command link; message
// leaves out the leading "quillons: " and the newline.
struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  std::string message;
};

// Serves both lists of refusals below, Link and Limits, with the one test body.
class LinkRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(LinkRefusal, NamesTheSegmentInOneLineAndWritesNothing) {
  std::vector<std::string> arguments = {"link"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const Outcome run = quillons(arguments);
  // Exit status 2, no output and exactly one line of error: comparing the whole of err also rules
  // out a second message after the first.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quillons: " + GetParam().message + "\n");
}

// A segment that cannot be read is named by number alone, as in "segment 1: unknown cable". Once
// it has been read, the cable's name follows in brackets, as in "segment 2 (SQ15P-50)". What
// concerns the whole link, such as the frequency or a fixed loss, carries no segment. A newline in
// a label is shown as \x0a, so the error stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Link, LinkRefusal,
    testing::Values(
        Refusal{"AboveTheCablesRating",
                {"--frequency", "2400", "--segment", "1:5:N,N", "--segment", "13:5:N,N"},
                "segment 2 (RA45P-50): FREQUENCY TOO HIGH: the cable is rated to 2300 MHz"},
        Refusal{"AboveTheConnectorsLimit",
                {"--frequency", "500", "--segment", "1:5:UHF,N"},
                "segment 1 (SQ10P-50): SELECTED FREQUENCY TOO HIGH FOR UHF: MAXIMUM FREQUENCY FOR "
                "THIS CONNECTOR IS 475 MHz"},
        Refusal{"ConnectorNotOffered",
                {"--frequency", "2400", "--segment", "1:5:N,N", "--segment", "2:5:N,SMA"},
                "segment 2 (SQ15P-50): connector #2 (SMA) is not offered on this cable"},
        Refusal{"NeitherConnectorOffered",
                {"--frequency", "450", "--segment", "10:5:UHF,SMA"},
                "segment 1 (RA25P-50): connectors #1 (UHF) and #2 (SMA) are not offered on this "
                "cable"},
        Refusal{"CableWithoutVswrData",
                {"--frequency", "400", "--segment", "17:5:N,N"},
                "segment 1 (WE10-50): cable 17 has no VSWR data: insertion loss covers cables 1 "
                "to 13"},
        Refusal{"LengthZero",
                {"--frequency", "400", "--segment", "1:5:N,N", "--segment", "1:0:N,N"},
                "segment 2 (SQ10P-50): CABLE LENGTH MUST BE ABOVE 0"},
        Refusal{"NotASegment",
                {"--frequency", "400", "--segment", "1:5:N"},
                "segment 1: \"1:5:N\" is not CABLE:LENGTH:CONN1,CONN2 (for example 1:50ft:N,SMA)"},
        Refusal{"UnknownCable",
                {"--frequency", "400", "--segment", "WRN-400:5:N,N"},
                "segment 1: unknown cable \"WRN-400\" (a number 1-25 or a name)"},
        Refusal{"NoSuchCable",
                {"--frequency", "400", "--segment", "26:5:N,N"},
                "segment 1: there is no cable 26 (1-25)"},
        Refusal{"UnknownConnector",
                {"--frequency", "400", "--segment", "1:5:N,BNC"},
                "segment 1: unknown connector \"BNC\" (1-7, or TYPE N, SMA, TNC, TYPE F, 7/8 EIA, "
                "7/16 DIN, UHF)"},
        Refusal{"FrequencyOutOfRange",
                {"--frequency", "25000", "--segment", "1:5:N,N"},
                "SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz (not 25000 MHz)"},
        Refusal{"NegativeLoss",
                {"--frequency", "400", "--segment", "1:5:N,N", "--loss", "-1:gain"},
                "--loss must be a loss from 0 to 100000 dB (not \"-1\")"},
        Refusal{"LossWithoutLabel",
                {"--frequency", "400", "--segment", "1:5:N,N", "--loss", "0.5:"},
                "--loss \"0.5:\": give DB:LABEL, a loss of 0 dB or more and its name on one line "
                "(for example 0.4:lightning arrester)"},
        Refusal{"LossLabelOfTwoLines",
                {"--frequency", "400", "--segment", "1:5:N,N", "--loss", "0.5:a\nb"},
                "--loss \"0.5:a\\x0ab\": give DB:LABEL, a loss of 0 dB or more and its name on "
                "one line (for example 0.4:lightning arrester)"},
        Refusal{"NoSegment", {"--frequency", "400"}, "link needs a --segment for each assembly"},
        Refusal{"NoFrequency", {"--segment", "1:5:N,N"}, "link needs --frequency, or a --file"},
        Refusal{"FileAndSegments",
                {"--file", "link.json", "--segment", "1:5:N,N"},
                "give --segment or --file, not both"}),
    [](const testing::TestParamInfo<Refusal>& refusal) { return std::string(refusal.param.name); });

TEST(LinkFile, TheJsonOfALinkReadsBackAsTheSameLink) {
  const TestFolder folder("quillons-link-file");
  const std::string catalogue = folder.write("shelf.json", R"({"cables": [
    {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
     "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 6000, "dbPer100ft": 11.1}]}]})");
  // The second link has what is easily lost on the way through a file: fractions, metres, power in
  // dBm and a cable from a catalogue. The third has neither loss nor power, so the file must do
  // without them too.
  const std::vector<std::vector<std::string>> links = {
      with(threeSegments, {}),
      {"link", "--frequency", "900.5", "--segment", "WRN-400:2.5m:N,TNC", "--segment",
       "4:.5:TNC,SMA", "--power", "37.5dBm", "--loss", "0.125:adapter", "--catalogue", catalogue},
      {"link", "--frequency", "12G", "--segment", "1:1:SMA,SMA"}};
  for (const std::vector<std::string>& link : links) {
    const Outcome json = quillons(with(link, {"--format", "json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    const std::string file = folder.write("link.json", json.out);
    std::vector<std::string> fromFile = {"link", "--file", file};
    // Only the second link ends with the catalogue's path. Its file names WRN-400, which that
    // catalogue defines, so the run from the file is given it again.
    if (link.back() == catalogue) fromFile.insert(fromFile.end(), {"--catalogue", catalogue});
    const Outcome again = quillons(with(fromFile, {"--format", "json"}));
    ASSERT_EQ(again.status, 0) << again.err;
    // The same bytes again: writing, reading and writing once more changes nothing, and the text
    // and CSV forms agree as well.
    EXPECT_EQ(again.out, json.out);
    EXPECT_EQ(quillons(fromFile).out, quillons(link).out);
    EXPECT_EQ(quillons(with(fromFile, {"--format", "csv"})).out,
              quillons(with(link, {"--format", "csv"})).out);
  }
}

TEST(LinkFile, AHandWrittenFileMayGiveBareNumbers) {
  const TestFolder folder("quillons-link-hand");
  // A bare frequency is in MHz and a bare length in feet. Connectors may be one text or a list
  // that mixes numbers and names, a loss may be a number in quotes, and RA20-50 finds cable 9,
  // listed as RA20P-50.
  const std::string file = folder.write("link.json", R"({"frequency": 2400, "power": 100,
    "segments": [{"cable": 1, "length": 50, "connectors": "N,SMA"},
                 {"cable": "RA20-50", "length": "10M", "connectors": [1, "din"]}],
    "losses": [{"db": "0.5", "label": "arrester"}]})");
  const Outcome run = quillons({"link", "--file", file, "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            quillons({"link", "--frequency", "2400", "--segment", "1:50:N,SMA", "--segment",
                      "9:10m:N,DIN", "--loss", "0.5:arrester", "--power", "100", "--format", "csv"})
                .out);
}

TEST(LinkFile, AProblemOfTheFileIsOneLineThatSaysWhere) {
  const TestFolder folder("quillons-link-bad");
  // A good segment to splice into the cases, so that the one thing wrong in a file is what its
  // problem names.
  const std::string segment = R"({"cable": 1, "length": 5, "connectors": ["N", "N"]})";
  struct Case {
    std::string text;
    std::string problem;
  };
  // An unknown field is reported ahead of a missing one: segment in place of segments, or lenght
  // in place of length, is called unknown rather than leaving the user to look for what is absent.
  // The lone brace fails at column 2, just past its one character.
  const Case cases[] = {
      {"{", "not readable as JSON at line 1, column 2"},
      {R"({"segments": [)" + segment + "]}", "frequency: missing"},
      {R"({"frequency": 100, "segments": []})", "segments: must be a list of at least one segment"},
      {R"({"frequency": 100, "segment": [)" + segment + "]}", "segment: unknown field"},
      {R"({"frequency": 100, "segments": [{"cable": 1, "length": 5}]})",
       "segment 1 connectors: missing"},
      {R"({"frequency": 100, "segments": [{"cable": 1, "lenght": 5, "connectors": "N,N"}]})",
       "segment 1 lenght: unknown field"},
      {R"({"frequency": 100, "segments": [{"cable": 99, "length": 5, "connectors": "N,N"}]})",
       "segment 1: there is no cable 99 (1-25)"},
      {R"({"frequency": 100, "segments": [{"cable": 1, "length": 5, "connectors": ["N"]}]})",
       "segment 1 connectors: must be two connectors, one for each end: [\"N\", \"SMA\"]"},
      {R"({"frequency": "lots", "segments": [)" + segment + "]}",
       "frequency: unreadable frequency \"lots\" for the link (write 2400, 2.4G or 2.4GHz)"},
      {R"({"frequency": 100, "segments": [)" + segment +
           R"(], "losses": [{"db": -1, "label": "x"}]})",
       "loss 1: db must be a loss of 0 dB or more, and label its name"},
      {R"({"frequency": 100, "segments": [)" + segment + R"(], "power": true})",
       "power: must be a text or a number (not true)"},
  };
  for (const Case& c : cases) {
    const std::string file = folder.write("bad.json", c.text);
    const Outcome run = quillons({"link", "--file", file});
    EXPECT_EQ(run.status, 2) << c.text;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillons: " + file + ": " + c.problem + "\n") << c.text;
  }
  // A segment the calculator refuses is refused as from the command line, the file named first.
  const std::string tooHigh = folder.write(
      "high.json",
      R"({"frequency": 2400, "segments": [{"cable": 13, "length": 5, "connectors": "N,N"}]})");
  EXPECT_EQ(quillons({"link", "--file", tooHigh}).err,
            "quillons: " + tooHigh +
                ": segment 1 (RA45P-50): FREQUENCY TOO HIGH: the cable is rated to 2300 MHz\n");
}

// The link's arguments at 2400 MHz with each option given `count` times.
std::vector<std::string> repeated(std::vector<std::string> arguments, const std::string& option,
                                  const std::string& value, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) arguments.insert(arguments.end(), {option, value});
  return arguments;
}

// The command link is not in front, since LinkRefusal puts it there itself; a test that runs the
// link directly adds it. The link comes to 4.92 dB, which the sums below build on.
const std::vector<std::string> oneSegment = {"--frequency", "2400", "--segment", "1:50:N,N"};

// Two losses of 99999.99 dB and the 4.92 dB segment make 200004.90 dB. With two such segments,
// 99990.15 + 9.84 = 99999.99 dB is still allowed, but the junction can add 0.04 dB and the range
// reaches 100000. A thousand of the largest losses are refused for their number, before a total is
// spoken of. A label of 41 characters is one too many, and an unreadable length of a million
// digits is quoted by its first 60 characters.
INSTANTIATE_TEST_SUITE_P(
    Limits, LinkRefusal,
    testing::Values(
        Refusal{"MoreSegmentsThanALinkHas",
                repeated({"--frequency", "2400"}, "--segment", "1:5:N,N", mostLinkSegments + 1),
                fmt::format("a link has at most {} segments (not {})", mostLinkSegments,
                            mostLinkSegments + 1)},
        Refusal{"MoreFixedLossesThanALinkHas",
                repeated(oneSegment, "--loss", "0.1:pad", mostFixedLosses + 1),
                fmt::format("a link has at most {} fixed losses (not {})", mostFixedLosses,
                            mostFixedLosses + 1)},
        Refusal{"AThousandLargestLosses", repeated(oneSegment, "--loss", "99999.99:pad", 1000),
                fmt::format("a link has at most {} fixed losses (not 1000)", mostFixedLosses)},
        Refusal{"ATotalBeyondTheShownDigits", repeated(oneSegment, "--loss", "99999.99:pad", 2),
                "the link's total loss, 200004.90 dB, reaches 100000 dB, beyond which a loss is "
                "not shown to the hundredth"},
        Refusal{"TheMismatchBeyondTheShownDigits",
                {"--frequency", "2400", "--segment", "1:50:N,N", "--segment", "1:50:N,N", "--loss",
                 "99990.15:pad"},
                "with the mismatch at its junctions the link's loss reaches 100000 dB, beyond "
                "which a loss is not shown to the hundredth"},
        Refusal{"LabelLikeAFormula", with(oneSegment, {"--loss", "0.4:=HYPERLINK(\"x\")"}),
                "--loss \"0.4:=HYPERLINK(\"x\")\": the label must not begin with =, +, -, @, a tab "
                "or a carriage return: a spreadsheet would run it as a formula"},
        Refusal{"LabelBeginningWithMinus", with(oneSegment, {"--loss", "1:-3 dB pad"}),
                "--loss \"1:-3 dB pad\": the label must not begin with =, +, -, @, a tab or a "
                "carriage return: a spreadsheet would run it as a formula"},
        Refusal{"LabelWithAnOverride", with(oneSegment, {"--loss", "1:pad\u202egnikool"}),
                "--loss \"1:pad\\u202egnikool\": the label must be one line of text, without "
                "control or formatting characters"},
        Refusal{"LabelWithAnEightBitCsi", with(oneSegment, {"--loss", "1:pad\u009b2J"}),
                "--loss \"1:pad\\u009b2J\": the label must be one line of text, without control "
                "or formatting characters"},
        Refusal{"LabelNotUtf8", with(oneSegment, {"--loss", "1:pad\xff"}),
                "--loss \"1:pad\\xff\": the label must be UTF-8 text"},
        Refusal{"LabelTooLong", with(oneSegment, {"--loss", "1:" + std::string(41, 'x')}),
                "--loss \"1:" + std::string(41, 'x') +
                    "\": the label must have at most 40 characters (not 41)"},
        Refusal{"LongLengthQuotedShort",
                {"--frequency", "2400", "--segment", "1:" + std::string(1000000, '5') + "x:N,N"},
                "segment 1: unreadable length \"" + std::string(60, '5') +
                    "…\" (write 50, 50ft or 30m)"}),
    [](const testing::TestParamInfo<Refusal>& refusal) { return std::string(refusal.param.name); });

TEST(Link, TheTotalIsTheExactSumRoundedOnce) {
  // 4.92 dB and 0.005 dB make 4.925, which rounds half up to 4.93; summed as floats or doubles
  // 0.005 is a little less, and the total came out 4.92.
  const std::vector<std::string> link = with({"link"}, oneSegment);
  const Json half =
      Json::parse(quillons(with(link, {"--loss", "0.005:pad", "--format", "json"})).out);
  EXPECT_EQ(half.at("total").at("insertionLoss"), 4.93);
  // A hundred losses of 0.01 dB are 1 dB, not 0.99 or 1.01.
  const Json hundred = Json::parse(
      quillons(with(repeated(link, "--loss", "0.01:pad", 100), {"--format", "json"})).out);
  EXPECT_EQ(hundred.at("total").at("insertionLoss"), 5.92);
  // The largest total a link may have: 99999.99 dB, exactly.
  const Outcome largest = quillons(with(link, {"--loss", "99995.07:pad", "--format", "json"}));
  ASSERT_EQ(largest.status, 0) << largest.err;
  // 99995.07 + 4.92 = 99999.99, one hundredth below the 100000 dB at which a link is refused.
  EXPECT_EQ(Json::parse(largest.out).at("total").at("insertionLoss"), 99999.99);
  EXPECT_NE(quillons(with(link, {"--loss", "99995.07:pad"})).out.find("99999.99 dB"),
            std::string::npos);
}

TEST(Link, TheLargestLinkIsComputed) {
  const std::vector<std::string> segments =
      repeated({"link", "--frequency", "2400"}, "--segment", "1:5:N,N", mostLinkSegments);
  const Outcome run = quillons(
      with(repeated(segments, "--loss", "0.4:arrester", mostFixedLosses), {"--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // Exactly at both limits, which the refusals above pass by one. A chain has one junction fewer
  // than segments, hence mostLinkSegments - 1; the first and last 1 are the header and the total.
  EXPECT_EQ(lines(run.out).size(),
            1u + mostLinkSegments + mostFixedLosses + (mostLinkSegments - 1) + 1);
}

// A link file with the given fields after its frequency.
std::string linkFile(const std::string& fields) {
  return R"({"frequency": 2400, )" + fields + "}";
}

const std::string goodSegments = R"("segments": [{"cable": 1, "length": 5, "connectors": "N,N"}])";

// length goes into the JSON as it stands, so a caller decides whether it is a number or a quoted
// text. A count of 0 gives an empty list.
std::string segmentsOf(std::size_t count, const std::string& length = "5") {
  std::string text = R"("segments": [)";
  for (std::size_t i = 0; i < count; ++i)
    text += std::string(i ? "," : "") + R"({"cable": 1, "length": )" + length +
            R"(, "connectors": "N,N"})";
  return text + "]";
}

std::string lossesOf(std::size_t count, const std::string& label = "pad") {
  std::string text = R"("losses": [)";
  for (std::size_t i = 0; i < count; ++i)
    text += std::string(i ? "," : "") + R"({"db": 0.5, "label": ")" + label + R"("})";
  return text + "]";
}

TEST(LinkFile, EveryLimitRefusesTheFileAndNamesIt) {
  const TestFolder folder("quillons-link-limits");
  struct Case {
    std::string text;
    std::string problem;
  };
  // Levels of nesting count the outer object as the first. The square brackets start at column 15,
  // so the 63rd, at column 77, opens level 64 and the next, at column 78, is one too deep. The
  // segment of length 0 is well formed and is refused by the calculation, hence the cable's name
  // in its message. Control and formatting characters in a field's name are written as escapes.
  const Case cases[] = {
      {linkFile(segmentsOf(mostLinkSegments + 1)),
       fmt::format("a link has at most {} segments (not {})", mostLinkSegments,
                   mostLinkSegments + 1)},
      {linkFile(goodSegments + ", " + lossesOf(mostFixedLosses + 1)),
       fmt::format("a link has at most {} fixed losses (not {})", mostFixedLosses,
                   mostFixedLosses + 1)},
      {linkFile(segmentsOf(1, "0")), "segment 1 (SQ10P-50): CABLE LENGTH MUST BE ABOVE 0"},
      {linkFile(goodSegments + ", " + lossesOf(1, "=HYPERLINK(\\\"x\\\")")),
       "loss 1 label: must not begin with =, +, -, @, a tab or a carriage return: a spreadsheet "
       "would run it as a formula"},
      {linkFile(goodSegments + ", " + lossesOf(1, "pad\\u202e")),
       "loss 1 label: must be one line of text, without control or formatting characters"},
      {linkFile(goodSegments + ", " + lossesOf(1, "")), "loss 1 label: must name the loss"},
      {linkFile(goodSegments + ", \"x\\u202e\\u009b\": 1"), "x\\u202e\\u009b: unknown field"},
      {R"({"frequency": )" + std::string(100000, '[') + std::string(100000, ']') + ", " +
           goodSegments + "}",
       "nested deeper than 64 levels at line 1, column 78"},
      {R"({"frequency": ")" + std::string(100000, '9') + "\", " + goodSegments + "}",
       "frequency: SELECTED FREQUENCY MUST BE WITHIN 0.5 - 20,000 MHz (not " +
           std::string(60, '9') + "…)"},
  };
  for (const Case& c : cases) {
    const std::string file = folder.write("hostile.json", c.text);
    const Outcome run = quillons({"link", "--file", file});
    EXPECT_EQ(run.status, 2) << c.problem;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quillons: " + file + ": " + c.problem + "\n");
    // Bounds the whole line, the file's path included, at 300 bytes and the newline, although two
    // of the files hold 100000 characters and more in one value.
    EXPECT_LE(run.err.size(), 301u);
  }
}

}  // namespace
}  // namespace quillons
