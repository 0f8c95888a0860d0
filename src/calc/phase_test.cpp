#include "calc/phase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/input_limits.h"

namespace quillons {
namespace {

TEST(Phase, TheDelayOfOneHundredFeetAtAVelocityFactorOf085) {
  const double delay = delaySeconds(100, LengthUnit::Feet, 0.85f);
  EXPECT_DOUBLE_EQ(delay, 100 * 0.3048 / (0.85 * 299792458.0));
  const ElectricalLength at2400 = electricalLength(delay, 2400);
  EXPECT_EQ(at2400.delayNs, 119.61);
  EXPECT_EQ(at2400.degrees, 103344.91);
  EXPECT_EQ(at2400.wavelengths, 287.07);
}

TEST(Phase, AMetreIsAMetreAndAFootIsExactly03048Metres) {
  EXPECT_EQ(electricalLength(delaySeconds(30, LengthUnit::Metres, 1), 1).delayNs, 100.07);
  EXPECT_DOUBLE_EQ(delaySeconds(1000, LengthUnit::Feet, 0.7f),
                   delaySeconds(304.8f, LengthUnit::Metres, 0.7f));
}

// Each figure comes from the unrounded delay: at 20 GHz a delay rounded to 0.01 ns would move the
// electrical length by up to 36 degrees.
TEST(Phase, TheElectricalLengthComesFromTheUnroundedDelay) {
  const double delay = delaySeconds(7.3f, LengthUnit::Feet, 0.66f);
  const ElectricalLength shown = electricalLength(delay, 20000);
  EXPECT_EQ(shown.wavelengths, std::floor(2e10 * delay * 100 + 0.5) / 100);
  EXPECT_EQ(shown.degrees, std::floor(360 * 2e10 * delay * 100 + 0.5) / 100);
  EXPECT_NE(shown.degrees, std::floor(360 * 2e10 * shown.delayNs * 1e-9 * 100 + 0.5) / 100);
}

// The longest and slowest assembly at the highest frequency keeps every hundredth.
TEST(Phase, TheLargestFiguresKeepTheirHundredths) {
  const ElectricalLength largest =
      electricalLength(delaySeconds(longestFeet, LengthUnit::Feet, lowestVelocityFactor), 20000);
  EXPECT_EQ(largest.delayNs, 610022.02);
  EXPECT_EQ(largest.wavelengths, 12200440.35);
  EXPECT_EQ(largest.degrees, 4392158524.55);
}

}  // namespace
}  // namespace quillons
