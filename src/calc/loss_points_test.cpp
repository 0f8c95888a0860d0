#include "calc/loss_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillons {
namespace {

// An arrester of 0.2 dB at 100 MHz, 0.4 dB at 2400 MHz and 0.9 dB at 6000 MHz.
const std::vector<LossPoint> arrester = {{100, 0.2f}, {2400, 0.4f}, {6000, 0.9f}};

TEST(LossPoints, AreInterpolatedLinearlyInFrequencyAndRoundedToTheHundredth) {
  struct Case {
    float mhz;
    float db;
  };
  const Case cases[] = {
      {100, 0.2f},   {2400, 0.4f},  {6000, 0.9f},  {1250, 0.3f},    // the points and a midpoint
      {4200, 0.65f}, {3300, 0.53f}, {5999, 0.9f},  {100.5f, 0.2f},  // 0.525 rounds half up
      {215, 0.21f},  {5964, 0.9f},  {5963, 0.89f},
  };
  for (const Case& c : cases) {
    const std::optional<float> db = interpolatedLoss(arrester, c.mhz);
    ASSERT_TRUE(db.has_value()) << c.mhz;
    EXPECT_FLOAT_EQ(*db, c.db) << c.mhz;
  }
}

TEST(LossPoints, HaveNoValueOutsideTheirPoints) {
  for (const float mhz : {99.99f, 0.5f, 6000.001f, 20000.0f})
    EXPECT_FALSE(interpolatedLoss(arrester, mhz).has_value()) << mhz;
  EXPECT_FALSE(interpolatedLoss({}, 100).has_value());
}

}  // namespace
}  // namespace quillons
