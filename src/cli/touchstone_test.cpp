// Touchstone files of a sweep, against the tool's other outputs: the correction table of the same
// sweep for the loss, a one-segment link for the VSWR of each end, the delay L / (V c) for the
// phase. scikit-rf reads them back in tests/touchstone.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "testing/test_folder.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using Json = nlohmann::json;

// In metres per second, so that a length in metres over a velocity factor times this gives a delay
// in seconds.
constexpr double speedOfLight = 299792458;

// Each test runs in a process of its own: the fixed date holds for it alone.
class Touchstone : public ::testing::Test {
 protected:
  // These seconds are midnight UTC on 2026-01-01, the date the first test looks for in the file's
  // comments. The last argument replaces a value that the environment already holds.
  void SetUp() override { ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1); }
  void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }
};

// Splits at runs of white space and yields no empty words, so the padding between columns cannot
// change the count of fields.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The lines after the option line, and the lines before it.
struct Parts {
  std::vector<std::string> comments;
  std::string option;
  std::vector<std::string> points;
};
// Sorts the lines by their first character. A comment that follows the option line fails the test
// but is still collected, so the later checks run on the complete file.
Parts partsOf(const std::string& file) {
  Parts parts;
  for (const std::string& line : lines(file)) {
    if (line.starts_with('!')) {
      EXPECT_TRUE(parts.option.empty()) << "a comment after the option line: " << line;
      parts.comments.push_back(line);
    } else if (line.starts_with('#')) {
      parts.option = line;
    } else {
      parts.points.push_back(line);
    }
  }
  return parts;
}

// Brings an angle into the range above -180 up to and including 180. fmod keeps the sign of its
// argument and leaves less than one turn, so a single shift is enough: -4238.23 becomes -278.23,
// then 81.77, and -180 becomes 180.
double wrapped(double degrees) {
  double value = std::fmod(degrees, 360.0);
  if (value <= -180) value += 360;
  if (value > 180) value -= 360;
  return value;
}

TEST_F(Touchstone, EachPointIsTheLossOfTheTableTheDelayAndTheVswrOfEachEnd) {
  const std::vector<std::string> sweep = {"sweep",    "--from",       "100",      "--to", "6G",
                                          "--points", "13",           "--length", "30m",  "--cable",
                                          "9",        "--connectors", "N,DIN"};
  // Both runs share one list of arguments and so one grid of frequencies, which lets point i be
  // compared with loss i. The velocity factor goes to this run alone, because the correction
  // format refuses it.
  const Outcome file =
      quillons(with(sweep, {"--format", "touchstone", "--velocity-factor", "0.85"}));
  ASSERT_EQ(file.status, 0) << file.err;
  EXPECT_EQ(file.err, "");
  const Outcome correction = quillons(with(sweep, {"--format", "correction"}));
  ASSERT_EQ(correction.status, 0) << correction.err;
  const Parts parts = partsOf(file.out);
  EXPECT_EQ(parts.option, "# Hz S MA R 50");
  const std::vector<std::string> losses = lines(correction.out);
  ASSERT_EQ(parts.points.size(), 13u);
  ASSERT_EQ(losses.size(), 13u);
  const double delay = 30 / (0.85 * speedOfLight);
  for (std::size_t i = 0; i < losses.size(); ++i) {
    const std::vector<std::string> point = words(parts.points[i]);
    // The frequency, then a magnitude and an angle for each of S11, S21, S12 and S22, in the order
    // Touchstone gives a two-port: 1 + 4 * 2 = 9 fields.
    ASSERT_EQ(point.size(), 9u) << parts.points[i];
    const std::vector<std::string> loss = testing_cli::fields(losses[i]);
    // Compared as text: both formats must write the frequency in the same way, down to the last
    // digit.
    EXPECT_EQ(point[0], loss[0]);
    const double hertz = std::stod(point[0]);
    // A magnitude is a ratio of voltages, so 20 * log10 turns it into decibels, and the minus sign
    // makes a loss positive: 0.5 is about 6.02 dB.
    EXPECT_NEAR(-20 * std::log10(std::stod(point[3])), std::stod(loss[1]), 1e-7) << point[0];
    // The delay makes the output lag, hence the negative phase, which has to be wrapped as the
    // file's angles are. The tolerance is half a unit of the fourth decimal, the rounding of the
    // printed angle.
    EXPECT_NEAR(std::stod(point[4]), wrapped(-360 * hertz * delay), 0.00005) << point[0];
    EXPECT_EQ(point[5], point[3]);  // S12 = S21
    EXPECT_EQ(point[6], point[4]);
    EXPECT_EQ(point[2], "0");
    EXPECT_EQ(point[8], "0");
    // One link per frequency, with the same cable, length and connectors as the sweep. The
    // frequency goes in as megahertz, and fmt writes the shortest text that reads back as the same
    // double, so both commands work at the same point.
    const Outcome link = quillons({"link", "--frequency", fmt::format("{}", hertz / 1e6),
                                   "--segment", "9:30m:N,DIN", "--format", "json"});
    ASSERT_EQ(link.status, 0) << link.err;
    const Json vswr = Json::parse(link.out).at("segments").at(0).at("vswr");
    // The magnitude of the reflection that a VSWR stands for: 1.5 gives 0.5 / 2.5 = 0.2, and a
    // perfect match of 1 gives 0. The first VSWR belongs to the N end and is held against S11, the
    // second to the DIN end and S22.
    const auto gamma = [](double s) { return (s - 1) / (s + 1); };
    EXPECT_NEAR(std::stod(point[1]), gamma(vswr.at(0).get<double>()), 1e-8) << point[0];
    EXPECT_NEAR(std::stod(point[7]), gamma(vswr.at(1).get<double>()), 1e-8) << point[0];
  }
  // Joined into one text, so that a phrase is found in whichever comment line holds it, and a
  // failure prints the complete head.
  const std::string head = fmt::format("{}", fmt::join(parts.comments, "\n"));
  EXPECT_NE(head.find("! Date: 2026-01-01T00:00:00Z"), std::string::npos) << head;
  EXPECT_NE(head.find("cable 9 (RA20P-50), 30 m, connectors TYPE N and 7/16 DIN"),
            std::string::npos)
      << head;
  EXPECT_NE(head.find("velocity factor 0.85 (from --velocity-factor)"), std::string::npos) << head;
  EXPECT_NE(head.find("Approximation"), std::string::npos) << head;
}

// README's example: 30 m at 0.85 is 117.73 ns, 11.77 cycles at 100 MHz, a phase of 81.77 degrees.
TEST_F(Touchstone, TheReadmesExample) {
  const Outcome file =
      quillons({"sweep", "--from", "100", "--to", "100", "--points", "1", "--length", "30m",
                "--cable", "4", "--format", "touchstone", "--velocity-factor", "0.85"});
  ASSERT_EQ(file.status, 0) << file.err;
  const std::vector<std::string> point = words(partsOf(file.out).points.at(0));
  ASSERT_EQ(point.size(), 9u);
  // Compared as text, which also pins the printing: whole hertz, and four decimals in the angle.
  // The unwrapped phase is -4238.2262 degrees, and twelve turns added to it give 81.7738.
  EXPECT_EQ(point[0], "100000000");
  EXPECT_EQ(point[4], "81.7738");
}

TEST_F(Touchstone, WithoutConnectorsTheEndsAreMatchedAndTheLossIsTheAttenuation) {
  const std::vector<std::string> sweep = {"sweep", "--from",   "30",    "--to",    "900", "--step",
                                          "290",   "--length", "200ft", "--cable", "23"};
  const Outcome file =
      quillons(with(sweep, {"--format", "touchstone", "--velocity-factor", "0.66"}));
  ASSERT_EQ(file.status, 0) << file.err;
  const Outcome correction = quillons(with(sweep, {"--format", "correction"}));
  const Parts parts = partsOf(file.out);
  EXPECT_EQ(parts.option, "# Hz S MA R 75");  // cable 23 is one of the 75-ohm cables
  const std::vector<std::string> losses = lines(correction.out);
  // Steps of 290 from 30 reach 320, 610 and 900, so both ends of the range are points.
  ASSERT_EQ(parts.points.size(), 4u);
  ASSERT_EQ(losses.size(), 4u);
  for (std::size_t i = 0; i < losses.size(); ++i) {
    const std::vector<std::string> point = words(parts.points[i]);
    ASSERT_EQ(point.size(), 9u);
    // With no connectors given, the reflection at both ends is exactly zero and is written as a
    // bare 0, not as a small number.
    EXPECT_EQ(point[1], "0");
    EXPECT_EQ(point[7], "0");
    EXPECT_NEAR(-20 * std::log10(std::stod(point[3])), std::stod(testing_cli::fields(losses[i])[1]),
                1e-7);
  }
  EXPECT_NE(file.out.find("S11 = S22 = 0"), std::string::npos);
  EXPECT_NE(file.out.find("total attenuation"), std::string::npos);
}

// A user cable's own velocity factor is the one taken, and the file says so.
TEST_F(Touchstone, AUserCableBringsItsOwnVelocityFactor) {
  const testing_cli::TestFolder folder("quillons-touchstone");
  const std::string catalogue = folder.write("own.json", R"({"cables": [
    {"name": "Fenwick-12", "maxFrequencyMhz": 3000, "vswrGroup": 4, "velocityFactor": 0.7,
     "attenuation": [{"mhz": 30, "dbPer100ft": 0.9}, {"mhz": 3000, "dbPer100ft": 9.5}]}]})");
  // The factor on the command line differs from the cable's on purpose. At 1 GHz over 10 m, 0.7
  // gives a phase near 125.3 degrees and 0.95 one near -40.3, so the check of the angle below
  // shows which one was used in the calculation, not just which one the comment names.
  const Outcome file = quillons({"sweep", "--from", "1G", "--to", "1G", "--points", "1", "--length",
                                 "10m", "--cable", "Fenwick-12", "--catalogue", catalogue,
                                 "--format", "touchstone", "--velocity-factor", "0.95"});
  ASSERT_EQ(file.status, 0) << file.err;
  EXPECT_NE(file.out.find("velocity factor 0.7 (the cable's own)"), std::string::npos) << file.out;
  const Parts parts = partsOf(file.out);
  EXPECT_EQ(parts.option, "# Hz S MA R 50");
  ASSERT_EQ(parts.points.size(), 1u);
  const std::vector<std::string> point = words(parts.points[0]);
  EXPECT_NEAR(std::stod(point[4]), wrapped(-360 * 1e9 * 10 / (0.7 * speedOfLight)), 0.00005);
}

TEST_F(Touchstone, IsRefusedWhereItCouldNotBeWhole) {
  // Shared by the cases, which add the cable and the velocity factor. The range ends at 2400 MHz
  // so that it passes the 960 MHz limit of cable 16.
  const std::vector<std::string> sweep = {"sweep", "--from",   "100",       "--to",
                                          "2400",  "--points", "5",         "--length",
                                          "50",    "--format", "touchstone"};
  struct Case {
    std::vector<std::string> more;
    std::string message;
  };
  // Cases about something other than the factor's value give 0.8, which is in range, or leave the
  // option out where its absence is the point. 0.49 and 1.01 lie just outside the two limits.
  const Case cases[] = {
      {{"--cable", "4"},
       "--format touchstone needs the delay of cable 4 (MV15-50), which has no velocity factor "
       "of its own: give --velocity-factor, 0.5 to 1"},
      {{"--velocity-factor", "0.8"}, "--format touchstone takes exactly one --cable"},
      {{"--cable", "1-2", "--velocity-factor", "0.8"},
       "--format touchstone takes exactly one --cable"},
      {{"--cables", "1", "--velocity-factor", "0.8"},
       "--format touchstone takes exactly one --cable, not --cables"},
      {{"--cable", "16", "--velocity-factor", "0.8"},
       "--format touchstone: cable 16 (RA60-50) has no loss above its maximum frequency, 960 MHz"},
      {{"--cable", "2", "--connectors", "N,SMA", "--velocity-factor", "0.8"},
       "--format touchstone: connector #2 (SMA) is not offered on cable 2 (SQ15P-50)"},
      {{"--cable", "1", "--velocity-factor", "0.49"},
       "--velocity-factor must be from 0.5 to 1 (not 0.49)"},
      {{"--cable", "1", "--velocity-factor", "1.01"},
       "--velocity-factor must be from 0.5 to 1 (not 1.01)"},
      {{"--cable", "1", "--velocity-factor", "-0.8"},
       "--velocity-factor must be from 0.5 to 1 (not -0.8)"},
      {{"--cable", "1", "--velocity-factor", "fast"},
       "unreadable velocity factor \"fast\" for --velocity-factor (write 0.85)"},
  };
  // The output must be empty as well as the status 2: a refusal comes before the first byte, so no
  // partial file is left. The error is compared whole, with its prefix and newline, so a second
  // message would fail too.
  for (const Case& c : cases) {
    const Outcome run = quillons(with(sweep, c.more));
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_EQ(run.err, "quillons: " + c.message + "\n");
  }
  ::setenv("SOURCE_DATE_EPOCH", "yesterday", 1);
  // The arguments are acceptable here, which leaves the date as the only ground for refusal. It is
  // changed after the loop so that the cases above run with the fixed date; TearDown removes it.
  const Outcome badDate = quillons(with(sweep, {"--cable", "1", "--velocity-factor", "0.8"}));
  EXPECT_EQ(badDate.status, 2);
  EXPECT_EQ(badDate.out, "");
  EXPECT_EQ(badDate.err,
            "quillons: SOURCE_DATE_EPOCH must be the whole seconds since 1970-01-01 UTC (not "
            "\"yesterday\"): unset it for today's date\n");
  // A correction table holds the loss alone; the rows of csv, json and ndjson carry the delay.
  const Outcome correction =
      quillons({"sweep", "--from", "100", "--to", "2400", "--points", "5", "--length", "50",
                "--format", "correction", "--cable", "1", "--velocity-factor", "0.8"});
  // The unreadable date is still set during this run, yet the error expected is the one about the
  // velocity factor.
  EXPECT_EQ(correction.status, 2);
  EXPECT_EQ(correction.out, "");
  EXPECT_EQ(correction.err,
            "quillons: --format correction holds the loss alone: give --velocity-factor with "
            "--format csv, json, ndjson or touchstone\n");
}

}  // namespace
}  // namespace quillons
