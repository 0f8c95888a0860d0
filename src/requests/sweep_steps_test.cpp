#include "requests/sweep_steps.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace quillons {
namespace {

// What the writers printed before the browser build shared them: std::to_chars in fixed form.
std::string toCharsFixed(float value) {
  char text[128];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, written.ptr);
}

TEST(ShortestFixedText, IsToCharsFixedFormForEveryKindOfFloat) {
  for (float value : {0.0f, 0.5f, 2400.0f, 1234.5677f, 20000.0f, 0.1f, 1e-5f, 1.25e-7f, 3e7f, 1e16f,
                      1.5e20f, 123456789.0f, -0.25f, -4e-6f, 0.30000001f}) {
    EXPECT_EQ(shortestFixedText(value), toCharsFixed(value)) << value;
  }
  // Every step of a dense walk through the frequencies a sweep can take, and beyond them.
  for (float value = 1e-6f; value < 1e9f; value = std::nextafter(value * 1.0007f, 1e10f))
    ASSERT_EQ(shortestFixedText(value), toCharsFixed(value)) << value;
}

TEST(WholeHertz, RoundsTheShortestDecimalOfItsMegahertz) {
  struct Case {
    float mhz;
    unsigned long long hertz;
  };
  for (const Case c : {Case{1234.5677f, 1234567700}, Case{2400, 2400000000}, Case{0.5f, 500000},
                       Case{0.0000005f, 1}, Case{0.0000004f, 0}, Case{20000, 20000000000}}) {
    EXPECT_EQ(wholeHertz(c.mhz), c.hertz) << c.mhz;
  }
}

}  // namespace
}  // namespace quillons
