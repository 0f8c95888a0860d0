#include "calc/s_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/phase.h"

namespace quillons {
namespace {

TEST(SParameters, TheMagnitudeOfTheLoss) {
  EXPECT_DOUBLE_EQ(transmissionMagnitude(0), 1);
  EXPECT_NEAR(transmissionMagnitude(3.01), 0.7071312, 1e-7);
  EXPECT_DOUBLE_EQ(transmissionMagnitude(20), 0.1);
  EXPECT_NEAR(-20 * std::log10(transmissionMagnitude(9.64)), 9.64, 1e-12);
}

// The phase lags by 360 degrees for each nanosecond at 1 GHz, wrapped into (-180, 180].
TEST(SParameters, ThePhaseOfTheDelayIsWrapped) {
  struct Case {
    double delayNs, gigahertz, degrees;
  };
  const Case cases[] = {
      {0, 1, 0},     {0.25, 1, -90},   {0.5, 1, 180},          {0.75, 1, 90},         {1, 1, 0},
      {1.1, 1, -36}, {100.25, 2, 180}, {0.125, 0.001, -0.045}, {119.61, 2.4, -23.04},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(transmissionPhaseDegrees(c.delayNs * 1e-9, c.gigahertz * 1e9), c.degrees, 1e-6)
        << c.delayNs << " ns at " << c.gigahertz << " GHz";
  }
}

// A 30 m run at 0.8 is 750.519214... cycles at 6 GHz: the phase is that fraction's, worked out in
// exact fractions.
TEST(SParameters, ALongRunAtAHighFrequencyKeepsItsFractionOfACycle) {
  const double delay = delaySeconds(30, LengthUnit::Metres, 0.8f);
  EXPECT_NEAR(transmissionPhaseDegrees(delay, 6e9), 173.0828895, 1e-6);
}

TEST(SParameters, EachEndReflectsAsItsVswrSays) {
  EXPECT_DOUBLE_EQ(endReflectionMagnitude(1), 0);
  EXPECT_DOUBLE_EQ(endReflectionMagnitude(1.5), 0.2);
  EXPECT_DOUBLE_EQ(endReflectionMagnitude(3), 0.5);
  const TwoPortPoint point = twoPortPoint(6.02, 1e-9, 0.25e9, 1.5, 1);
  EXPECT_DOUBLE_EQ(point.s11, 0.2);
  EXPECT_DOUBLE_EQ(point.s22, 0);
  EXPECT_NEAR(point.s21, 0.5, 1e-3);
  EXPECT_NEAR(point.s21Degrees, -90, 1e-9);
}

}  // namespace
}  // namespace quillons
