#include "requests/fixed_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace quillons {
namespace {

std::string fewest(float value) {
  char text[64];
  return {text, fewestFixedDecimals(text, text + sizeof text, value)};
}

std::string library(float value) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr};
}

// The page's build has no std::to_chars for floats: its digits must be the library's.
TEST(FixedDecimal, TheFewestDecimalsAreTheLibrarysShortestDigits) {
  for (const float value : {0.5f, 0.001f, 1.0f, 2400.0f, 2400.5f, 1234.5677f, 0.1f, 0.3f, 19999.99f,
                            20000.0f, 13500.0f, 1e-7f, 123456.7f, 1e20f, 0.0f}) {
    EXPECT_EQ(fewest(value), library(value)) << value;
  }
  // Every point of a sweep of the whole range by equal ratios.
  for (int i = 0; i <= 2000; ++i) {
    const auto value = static_cast<float>(0.5 * std::pow(40000.0, i / 2000.0));
    ASSERT_EQ(fewest(value), library(value)) << i;
  }
}

TEST(FixedDecimal, TheShortestFixedIsTheLibrarysForEveryKindOfFloat) {
  char text[64];
  for (const float value : {1.25e-7f, 3e7f, 1e16f, 1.5e20f, 123456789.0f, -0.25f, -4e-6f,
                            0.30000001f}) {
    EXPECT_EQ(std::string(text, shortestFixed(text, text + sizeof text, value)), library(value))
        << value;
  }
  // A dense walk through the frequencies a sweep can take, and beyond them.
  for (float value = 1e-6f; value < 1e9f; value = std::nextafter(value * 1.0007f, 1e10f))
    ASSERT_EQ(fewest(value), library(value)) << value;
}

TEST(FixedDecimal, WholeHertzTakesTheShownDecimalAndRoundsHalfUp) {
  EXPECT_EQ(wholeHertz(1234.5677f), 1234567700u);
  EXPECT_EQ(wholeHertz(0.5f), 500000u);
  EXPECT_EQ(wholeHertz(20000), 20000000000u);
  EXPECT_EQ(wholeHertz(0.0000005f), 1u);
}

}  // namespace
}  // namespace quillons
