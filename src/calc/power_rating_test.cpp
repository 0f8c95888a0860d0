/*
 * Checks the rating lookup and the verdict on a power fed in, mostly on one shared two-point
 * rating: at its points, between them and outside.
 */
#include "calc/power_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quillons {
namespace {

const std::vector<PowerRatingPoint> twoPoints = {{100, 2000}, {6000, 300}};

TEST(PowerRating, LinearBetweenItsPointsAndNothingOutsideThem) {
  struct Case {
    float mhz;
    std::optional<double> watts;
  };
  // 3050 MHz is midway between the points, so its rating is the mean of 2000 and 300, 1150 W;
  // 99.99 and 6000.5 lie just beyond the ends.
  for (const Case& c : std::vector<Case>{{100, 2000},
                                         {6000, 300},
                                         {3050, 1150},
                                         {1000, 2000 - 1700 * 900 / 5900.0},
                                         {99.99f, std::nullopt},
                                         {6000.5f, std::nullopt},
                                         {0.5f, std::nullopt}}) {
    const std::optional<double> rated = ratedWattsAt(twoPoints, c.mhz);
    if (!c.watts) {
      EXPECT_FALSE(rated.has_value()) << c.mhz;
      continue;
    }
    ASSERT_TRUE(rated.has_value()) << c.mhz;
    EXPECT_EQ(*rated, std::floor(*c.watts * 100 + 0.5) / 100) << c.mhz;
  }
  // 2000 - 1700 * 900 / 5900 is 1740.678 before rounding.
  EXPECT_EQ(ratedWattsAt(twoPoints, 1000), 1740.68);
}

TEST(PowerRating, OnePointCoversItsOwnFrequencyAlone) {
  const std::vector<PowerRatingPoint> one = {{450, 80.5f}};
  EXPECT_EQ(ratedWattsAt(one, 450), 80.5);
  // With one point the first and last frequencies coincide, so any other is refused before a
  // second point is needed.
  EXPECT_FALSE(ratedWattsAt(one, 449.9f).has_value());
  EXPECT_FALSE(ratedWattsAt({}, 450).has_value());
}

TEST(PowerRating, APowerAboveTheShownRatingIsOver) {
  EXPECT_EQ(checkRating(twoPoints, 3050, 1150).state, RatingState::Within);
  // 1150.001 W would round to 1150.00, so this is Over only because the power in is compared
  // unrounded.
  EXPECT_EQ(checkRating(twoPoints, 3050, 1150.001).state, RatingState::Over);
  EXPECT_EQ(checkRating(twoPoints, 3050, 1150.001).ratedWatts, 1150);
  EXPECT_EQ(checkRating(twoPoints, 50, 1).state, RatingState::NotCovered);
  EXPECT_FALSE(checkRating(twoPoints, 50, 1).ratedWatts.has_value());
  EXPECT_EQ(checkRating({}, 50, 1).state, RatingState::NotCovered);
}

}  // namespace
}  // namespace quillons
