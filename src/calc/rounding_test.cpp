/*
 * Checks with exact equality that floats turn into the doubles of their shortest decimals, and
 * that doubles round half up at two and four decimals.
 */
#include "calc/rounding.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillons {
namespace {

TEST(Rounding, AFloatStandsForTheDecimalItShows) {
  struct Case {
    float given;
    double decimal;
  };
  // 3e38 has an exponent above 22, so it also runs the stepwise scaling by 1e22.
  for (const Case& c : std::vector<Case>{{0.85f, 0.85},
                                         {4.92f, 4.92},
                                         {0.1738f, 0.1738},
                                         {1000000, 1e6},
                                         {99973.5f, 99973.5},
                                         {1234567, 1234567},
                                         {0.0001f, 0.0001},
                                         {1e-7f, 1e-7},
                                         {3e38f, 3e38},
                                         {-2.5f, -2.5},
                                         {0, 0}}) {
    EXPECT_EQ(decimalOf(c.given), c.decimal) << c.decimal;
  }
}

TEST(Rounding, HalfUpToTheHundredthAndTheTenThousandth) {
  EXPECT_EQ(hundredthsOf(4392158524.548), 4392158524.55);
  EXPECT_EQ(hundredthsOf(0.125), 0.13);
  // -0.125 * 100 + 0.5 is -12, which floor keeps: a negative half moves towards zero.
  EXPECT_EQ(hundredthsOf(-0.125), -0.12);
  EXPECT_EQ(tenThousandthsOf(31.04559588), 31.0456);
  // 0.00004 * 1e4 + 0.5 is 0.9, which floors to 0.
  EXPECT_EQ(tenThousandthsOf(0.00004), 0);
}

}  // namespace
}  // namespace quillons
