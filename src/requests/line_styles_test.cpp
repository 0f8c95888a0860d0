// Lines a reader can tell apart: by colour on either background, and by dash pattern without it.
#include "requests/line_styles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "requests/chart_palette.h"
#include "testing/case_name.h"

namespace quillons {
namespace {

// Undoes the sRGB transfer curve, giving linear light from 0 to 1. The straight branch serves
// channels 0 to 10 (10 / 255 is 0.039); 11 (0.043) and up take the power curve.
double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights sum to 1, so white gives 1 and black 0. Contrast between those two is then 1.05 /
// 0.05 = 21, the top of its range.
double luminance(Colour colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

// As WCAG measures it: 1 to 21.
double contrast(Colour a, Colour b) {
  // The brighter of the two goes on top, so the order of the arguments does not matter.
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Goes from linear RGB to XYZ over the white point, then to L, a, b, where a straight-line
// distance roughly follows how different two colours look. White comes out near (100, 0, 0).
std::array<double, 3> cieLab(Colour colour) {
  const double r = linear(colour.red), g = linear(colour.green), b = linear(colour.blue);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) {
    // The two branches meet at the threshold: the cube root of 216 / 24389 is 6 / 29, and the
    // straight line gives (8 + 16) / 116, the same 0.2069.
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// at() throws on a colour index beyond the palette, so a bad index fails the test instead of
// reading past the end.
Colour colourOf(int cable, ChartScheme scheme) {
  return chartPalette(scheme).lines.at(lineStyleOf(cable).colour);
}

// Looks at the built-in cables alone. The inner loop stops below the cable, so each pair is
// compared once.
TEST(LineStyles, EveryLineHasItsOwnColourAndDashPattern) {
  std::set<std::vector<double>> patterns;
  for (int cable = 1; cable <= CableCatalogue::cableCount; ++cable) {
    const LineStyle style = lineStyleOf(cable);
    // A span has no comparison of its own, so the dashes are copied into a vector. Equal patterns
    // collapse in the set, and its size then falls short of the cable count.
    patterns.emplace(style.dashes.begin(), style.dashes.end());
    const auto lab = cieLab(colourOf(cable, ChartScheme::Light));
    EXPECT_LE(lab[0], 70) << "cable " << cable << " is too pale for a white page";
    for (int other = 1; other < cable; ++other) {
      const auto them = cieLab(colourOf(other, ChartScheme::Light));
      const double distance = std::hypot(lab[0] - them[0], lab[1] - them[1], lab[2] - them[2]);
      EXPECT_GE(distance, 30) << "cables " << other << " and " << cable << " look alike";
    }
  }
  EXPECT_EQ(patterns.size(), static_cast<std::size_t>(CableCatalogue::cableCount));
}

// Any chart's lines are cables of one set, each drawn once: when no two cables share both their
// colour and their dash pattern, no two lines of a chart of any count do.
TEST(LineStyles, NoTwoCablesOfTheLargestSetShareColourAndDashPattern) {
  std::set<std::pair<std::size_t, std::vector<double>>> styles;
  for (int cable = 1; cable <= static_cast<int>(mostChartLines); ++cable) {
    const LineStyle style = lineStyleOf(cable);
    // ASSERT ends the test at the first colour out of range, while a repeated style below is
    // reported and the loop goes on.
    ASSERT_LT(style.colour, lineColourCount) << cable;
    const bool added =
        styles.emplace(style.colour, std::vector<double>(style.dashes.begin(), style.dashes.end()))
            .second;
    EXPECT_TRUE(added) << "cable " << cable << " is drawn as an earlier cable is";
  }
  EXPECT_EQ(mostChartLines, CableCatalogue::cableCount + mostUserCables);
}

// With 25 line colours, cable 26 has index 25: colour 0 again, but in round 1, so pattern 1 (10
// on, 3 off) where cable 1 is solid.
TEST(LineStyles, AUserCableIsNotDrawnAsTheBuiltInCableOfItsColour) {
  const LineStyle builtIn = lineStyleOf(1), user = lineStyleOf(CableCatalogue::cableCount + 1);
  EXPECT_EQ(user.colour, builtIn.colour);
  // Given both ends of both ranges, std::equal compares the lengths too; a solid line's empty
  // range differs from a dashed one.
  EXPECT_FALSE(std::equal(user.dashes.begin(), user.dashes.end(), builtIn.dashes.begin(),
                          builtIn.dashes.end()));
}

struct SchemeCase {
  ChartScheme scheme;
  const char* name;
};

class Palettes : public testing::TestWithParam<SchemeCase> {};

TEST_P(Palettes, LinesStandThreeToOneAndTextFourAndAHalfToOneOnTheBackground) {
  const ChartPalette& palette = chartPalette(GetParam().scheme);
  for (std::size_t i = 0; i < lineColourCount; ++i)
    EXPECT_GE(contrast(palette.lines[i], palette.background), 3) << "line colour " << i;
  EXPECT_GE(contrast(palette.axis, palette.background), 3) << "the plot area's frame";
  EXPECT_GE(contrast(palette.marker, palette.background), 3) << "the job's frequency";
  EXPECT_GE(contrast(palette.text, palette.background), 4.5) << "titles and the legend";
  EXPECT_GE(contrast(palette.muted, palette.background), 4.5) << "tick labels";
  // The grid has no least contrast of its own, only this upper bound.
  EXPECT_LT(contrast(palette.grid, palette.background), contrast(palette.axis, palette.background))
      << "the grid stays behind the frame";
}

// The cable test above measures colours in the light scheme; this one holds the same distance of
// 30 in both.
TEST_P(Palettes, AnyTwoLineColoursAreFarApart) {
  const ChartPalette& palette = chartPalette(GetParam().scheme);
  for (std::size_t i = 0; i < lineColourCount; ++i) {
    const auto lab = cieLab(palette.lines[i]);
    for (std::size_t j = 0; j < i; ++j) {
      const auto other = cieLab(palette.lines[j]);
      EXPECT_GE(std::hypot(lab[0] - other[0], lab[1] - other[1], lab[2] - other[2]), 30)
          << "colours " << j << " and " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, Palettes,
                         testing::Values(SchemeCase{ChartScheme::Light, "Light"},
                                         SchemeCase{ChartScheme::Dark, "Dark"}),
                         CaseName());

TEST(ChartPalettes, TheToolsPageIsWhiteAndTheDarkSchemeIsNot) {
  EXPECT_NE(chartPalette(ChartScheme::Light).background,
            chartPalette(ChartScheme::Dark).background);
  EXPECT_EQ(hexColour(chartPalette(ChartScheme::Light).background), "#ffffff");
  // Pins the text form too: a hash and lower-case hexadecimal digits.
  EXPECT_EQ(hexColour({0x1f, 0x77, 0xb4}), "#1f77b4");
}

}  // namespace
}  // namespace quillons
