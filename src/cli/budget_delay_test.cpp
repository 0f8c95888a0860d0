// A budget with a velocity factor: the delay and electrical length of each unit's longest
// assembly at the budget's frequency, from the length it shows.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/test_folder.h"
#include "testing/tool_run.h"

namespace quillons {
namespace {

using namespace testing_cli;
using Json = nlohmann::json;

// Rounds half up to two decimals: 3.456 gives floor(345.6 + 0.5) = 346, then 3.46. Dividing a
// whole number by 100 gives the double nearest to that decimal, the same one a parser makes of
// "3.46", so the tests can compare with EXPECT_EQ and need no tolerance.
double hundredthsOf(double value) {
  return std::floor(value * 100 + 0.5) / 100;
}

// L / (V c), the length in metres.
double delaySecondsOf(double metres, double velocityFactor) {
  // For 30.48 m (100 ft) at 0.8 this is 30.48 / 239833966.4, about 1.2709e-7 s or 127.09 ns.
  return metres / (velocityFactor * 299792458.0);
}

// Works out the three figures again from one unrounded delay and rounds each by itself, so no
// rounding is carried from the delay into the phase.
void expectPhase(const Json& phase, double metres, double velocityFactor, double mhz) {
  const double delay = delaySecondsOf(metres, velocityFactor);
  EXPECT_EQ(phase.at("delayNs").get<double>(), hundredthsOf(delay * 1e9)) << phase.dump();
  // The degrees are counted through whole turns and not folded into 0 to 360: 100 ft at 0.8 and
  // 2400 MHz is 305.01 wavelengths, so nearly 110,000 degrees.
  EXPECT_EQ(phase.at("electricalLengthDegrees").get<double>(),
            hundredthsOf(360 * mhz * 1e6 * delay))
      << phase.dump();
  EXPECT_EQ(phase.at("electricalLengthWavelengths").get<double>(), hundredthsOf(mhz * 1e6 * delay))
      << phase.dump();
}

TEST(BudgetDelay, IsTheDelayOfEachUnitsLongestAssembly) {
  struct Case {
    std::vector<std::string> job;
    double mhz;
    double velocityFactor;
  };
  // Counts the lengths checked. Rows may lack a length, and without the count a run where none had
  // one would pass.
  int compared = 0;
  for (const Case& c : {
           Case{{"--frequency", "2400", "--max-loss", "3", "--velocity-factor", "0.8"}, 2400, 0.8},
           Case{{"--frequency", "5.8G", "--min-efficiency", "60", "--connectors", "N,SMA",
                 "--velocity-factor", "0.66"},
                5800,
                0.66},
           Case{{"--frequency", "30", "--max-loss", "0.5", "--velocity-factor", "1"}, 30, 1},
       }) {
    const Outcome outcome = quillons(with(with({"budget"}, c.job), {"--format", "json"}));
    // Stops here on a failed run, whose output could not be parsed as JSON below.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const Json document = Json::parse(outcome.out);
    for (const Json& row : document.at("rows")) {
      SCOPED_TRACE(row.dump());
      if (row.contains("feet")) {
        // The delay is checked against the length as printed, turned into metres at 0.3048 m to
        // the foot, and not against a longer unrounded one.
        expectPhase(row.at("feetPhase"), row.at("feet").get<double>() * 0.3048, c.velocityFactor,
                    c.mhz);
        ++compared;
      } else {
        EXPECT_FALSE(row.contains("feetPhase"));
      }
      if (row.contains("metres")) {
        expectPhase(row.at("metresPhase"), row.at("metres").get<double>(), c.velocityFactor, c.mhz);
        ++compared;
      } else {
        EXPECT_FALSE(row.contains("metresPhase"));
      }
      // The source is expected on each row, also on one that has no length and so no phase.
      EXPECT_EQ(row.at("velocityFactorSource"), "command-line");
    }
  }
  EXPECT_GT(compared, 40);
}

// One user cable with a velocity factor of its own, 0.83, so that the run needs no
// --velocity-factor.
constexpr const char* phasedShelf = R"({"cables": [
  {"name": "Brisk-VT7", "maxFrequencyMhz": 6000, "vswrGroup": 4, "velocityFactor": 0.83,
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.8}, {"mhz": 6000, "dbPer100ft": 12.4}]}]})";

// Without a velocity factor nothing is added; a user cable's own is used and said to be its own,
// while the built-in cables beside it keep their columns empty.
TEST(BudgetDelay, OnlyWhereThereIsAVelocityFactor) {
  const std::vector<std::string> budget = {"budget", "--frequency", "2400", "--max-loss", "3"};
  const Outcome plain = quillons(with(budget, {"--format", "csv"}));
  EXPECT_EQ(lines(plain.out).at(0), "cable,name,status,feet,metres");
  const Json plainJson = Json::parse(quillons(with(budget, {"--format", "json"})).out);
  EXPECT_FALSE(plainJson.at("rows").at(0).contains("feetPhase"));
  EXPECT_EQ(lines(quillons(budget).out).at(2).find("DELAY"), std::string::npos);

  const TestFolder folder("quillons-budget-delay");
  const std::string catalogue = folder.write("phased.json", phasedShelf);
  const std::vector<std::string> csv =
      lines(quillons(with(budget, {"--catalogue", catalogue, "--format", "csv"})).out);
  const std::vector<std::string> head = fields(csv.at(0));
  // Six columns up to the metres, the velocity factor and its source, then three figures for the
  // feet and three for the metres: 6 + 2 + 3 + 3 = 14. With a catalogue the feet stand at index 4,
  // one further on than in the plain header.
  ASSERT_EQ(head.size(), 14u) << csv.at(0);
  EXPECT_EQ(head.at(6), "velocityFactor");
  EXPECT_EQ(head.at(8), "delayNsFeet");
  EXPECT_EQ(head.at(11), "delayNsMetres");
  const std::vector<std::string> builtIn = fields(csv.at(1));
  ASSERT_EQ(builtIn.size(), head.size()) << csv.at(1);
  for (std::size_t i = 6; i < head.size(); ++i) EXPECT_EQ(builtIn.at(i), "") << head.at(i);
  // User cables come after the built-in ones, so the last row is the one from the file.
  const std::vector<std::string> own = fields(csv.back());
  ASSERT_EQ(own.size(), head.size()) << csv.back();
  EXPECT_EQ(own.at(1), "Brisk-VT7");
  EXPECT_EQ(own.at(6), "0.83");
  EXPECT_EQ(own.at(7), "catalogue");
  const double feet = std::stod(own.at(4));
  // Compared as text, so that the two decimals are checked too: a delay of 127.1 must be written
  // 127.10.
  EXPECT_EQ(own.at(8),
            fmt::format("{:.2f}", hundredthsOf(delaySecondsOf(feet * 0.3048, 0.83) * 1e9)));

  const std::vector<std::string> text =
      lines(quillons(with(budget, {"--catalogue", catalogue})).out);
  EXPECT_NE(text.at(2).find("FT DELAY ns"), std::string::npos) << text.at(2);
}

// 0.3 lies below the lower limit of 0.5. The refusal must leave standard output empty, so that
// nothing reading it takes a part of a table for a result.
TEST(BudgetDelay, AVelocityFactorOutOfRangeIsRefused) {
  const Outcome outcome =
      quillons({"budget", "--frequency", "2400", "--max-loss", "3", "--velocity-factor", "0.3"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "quillons: --velocity-factor must be from 0.5 to 1 (not 0.3)\n");
}

}  // namespace
}  // namespace quillons
