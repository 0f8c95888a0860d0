#include "requests/fixed_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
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
  for (const float value :
       {1.25e-7f, 3e7f, 1e16f, 1.5e20f, 123456789.0f, -0.25f, -4e-6f, 0.30000001f}) {
    EXPECT_EQ(std::string(text, shortestFixed(text, text + sizeof text, value)), library(value))
        << value;
  }
  // A dense walk through the frequencies a sweep can take, and beyond them.
  for (float value = 1e-6f; value < 1e9f; value = std::nextafter(value * 1.0007f, 1e10f))
    ASSERT_EQ(fewest(value), library(value)) << value;
}

std::string plainLibrary(float value) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Where shortDecimal writes a text it is the library's, in both of its notations; where it
// declines, the callers fall back to the library.
void expectShortDecimalIsTheLibrarys(float value, int& written) {
  char text[64];
  char* end = shortDecimal(text, value);
  if (end == nullptr) return;
  ++written;
  const std::string shown(text, end);
  ASSERT_EQ(shown, plainLibrary(value)) << value;
  ASSERT_EQ(shown, library(value)) << value;
}

TEST(FixedDecimal, AShortDecimalIsTheLibrarysShortest) {
  // Runs of neighbouring floats at the edges of each decade and of the float's binades, most of
  // them no short decimal, and a scattering over the whole range.
  int written = 0;
  for (const float start :
       {0.1f, 0.125f, 0.5f, 0.9999f, 1.0f, 7.9999f, 9.999f, 10.0f, 99.99f, 128.0f, 999.9f, 1000.0f,
        2400.0f, 8191.9f, 9999.0f, 16383.9f, 19999.0f, 65535.0f, 99990.0f}) {
    float value = start;
    for (int step = 0; step < 20000; ++step, value = std::nextafter(value, 1e6f))
      expectShortDecimalIsTheLibrarys(value, written);
  }
  std::uint32_t state = 12345;
  for (int draw = 0; draw < 200000; ++draw) {
    state = state * 1664525u + 1013904223u;
    expectShortDecimalIsTheLibrarys(0.1f + static_cast<float>(state >> 8) * (1e5f / (1 << 24)),
                                    written);
  }
  EXPECT_GT(written, 10000);
}

TEST(FixedDecimal, EveryFrequencyOfASweepIsAShortDecimal) {
  char text[64];
  for (const float value :
       {0.5f, 1.0f, 2400.0f, 2400.5f, 1234.567f, 0.1234567f, 19999.99f, 20000.0f, 99999.99f}) {
    char* end = shortDecimal(text, value);
    ASSERT_NE(end, nullptr) << value;
    EXPECT_EQ(std::string(text, end), plainLibrary(value));
  }
  for (const float value :
       {0.0999f, 1e5f, 1e-7f, std::nextafter(0.3f, 1.0f), 2400.0002f, -1.0f, 0.0f, std::nanf("")}) {
    EXPECT_EQ(shortDecimal(text, value), nullptr) << value;
  }
}

TEST(FixedDecimal, WholeHertzTakesTheShownDecimalAndRoundsHalfUp) {
  EXPECT_EQ(wholeHertz(1234.5677f), 1234567700u);
  EXPECT_EQ(wholeHertz(0.5f), 500000u);
  EXPECT_EQ(wholeHertz(20000), 20000000000u);
  EXPECT_EQ(wholeHertz(0.0000005f), 1u);
}

}  // namespace
}  // namespace quillons
