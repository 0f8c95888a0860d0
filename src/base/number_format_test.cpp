/*
 * Checks both number forms against tables of written-out results, then checks the pattern form
 * against a second, slower implementation. That one, exactField, works on the full decimal
 * expansion as text, so it shares no arithmetic with the code under test. The last test feeds both
 * the same random and halfway values under several patterns and expects equal text.
 */
#include "base/number_format.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "testing/case_name.h"

namespace quillons {
namespace {

struct PlainCase {
  const char* name;
  float value;
  const char* text;
};

// GoogleTest finds this overload through the namespace of its argument and uses it to show the
// case when a test fails.
void PrintTo(const PlainCase& c, std::ostream* out) {
  *out << c.value << " as \"" << c.text << '"';
}

class PlainNumber : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumber, IsWrittenWithSignPlaceAndTrailingBlank) {
  EXPECT_EQ(plainNumberText(GetParam().value), GetParam().text);
}

// The switch to an exponent depends on the places needed, not on size alone: 1e-7 fits in seven
// decimals and stays a fraction, while 1.5e-7 would need an eighth and becomes 1.5E-07. At the
// upper end seven whole digits are the limit, so 1234567 is plain and 10000000 is 1E+07.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlainNumber,
    testing::Values(PlainCase{"Hundred", 100, " 100 "}, PlainCase{"Thirty", 30, " 30 "},
                    PlainCase{"OneHalf_NoLeadingZero", 0.5f, " .5 "},
                    PlainCase{"TwoPointSevenFive", 2.75f, " 2.75 "}, PlainCase{"Zero", 0, " 0 "},
                    PlainCase{"MinusThree_SignInItsPlace", -3, "-3 "},
                    PlainCase{"FourSignificantDigits", 3.281f, " 3.281 "},
                    PlainCase{"SmallFraction", 0.0123f, " .0123 "},
                    PlainCase{"SevenDigits", 1234567, " 1234567 "},
                    PlainCase{"EightDigits_Exponent", 12345678, " 1.234568E+07 "},
                    PlainCase{"TenMillion_ShortExponent", 10000000, " 1E+07 "},
                    PlainCase{"TenToMinusEight_Exponent", 1e-8f, " 1E-08 "},
                    PlainCase{"OnePointFiveTenToMinusSeven_Exponent", 1.5e-7f, " 1.5E-07 "},
                    PlainCase{"TenToMinusSeven_Fraction", 1e-7f, " .0000001 "},
                    PlainCase{"OneTenth", 0.1f, " .1 "},
                    PlainCase{"OneThird_SevenDigits", 1.0f / 3, " .3333333 "},
                    PlainCase{"TwoThirds_LastDigitRounded", 2.0f / 3, " .6666667 "},
                    PlainCase{"JustBelowTenMillion_RoundsToExponent", 9999999.5f, " 1E+07 "},
                    PlainCase{"HalfRoundsUp", 1234566.5f, " 1234567 "},
                    PlainCase{"MinusQuarter", -0.25f, "-.25 "}),
    CaseName());

struct FieldCase {
  const char* name;
  float value;
  const char* text;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << c.value << " as \"" << c.text << '"';
}

class FormattedField : public testing::TestWithParam<FieldCase> {};

// The three places before the point hold the sign as well as the digits, so -12.3 just fits and
// -123.4 needs a fourth and gets the percent sign.
TEST_P(FormattedField, FillsSixColumnsOrOverflowsWithPercent) {
  const float value = GetParam().value;
  EXPECT_EQ(formattedText("###.##", std::vector<float>{value}), GetParam().text);
}

// The fit is judged after rounding: 999.996 becomes 1000.00, which has four whole digits and
// overflows. 0.125 is exact in binary, so it is a true tie and shows that halves go up.
INSTANTIATE_TEST_SUITE_P(
    Values, FormattedField,
    testing::Values(
        FieldCase{"OneHalf", 0.5f, "  0.50"}, FieldCase{"TwoDigits", 12.3f, " 12.30"},
        FieldCase{"Hundred", 100, "100.00"}, FieldCase{"LargestThatFits", 999.99f, "999.99"},
        FieldCase{"FourDigits_Overflows", 1234.567f, "%1234.57"}, FieldCase{"Zero", 0, "  0.00"},
        FieldCase{"ExactHalf_RoundsUp", 0.125f, "  0.13"},
        FieldCase{"RoundsUpIntoOverflow", 999.996f, "%1000.00"},
        FieldCase{"MinusTwoDigits", -12.3f, "-12.30"}, FieldCase{"MinusOneHalf", -0.5f, " -0.50"},
        FieldCase{"MinusThreeDigits_Overflows", -123.4f, "%-123.40"},
        FieldCase{"SevenDigits_Overflows", 9999999, "%9999999.00"},
        FieldCase{"Efficiency", 32.21f, " 32.21"},
        // Beyond 2^64 hundredths, where a count of units would wrap round.
        FieldCase{"BeyondTwoToTheSixtyFourHundredths_Overflows", 1180591620717411303424.0f,
                  "%1180591620717411303424.00"}),
    CaseName());

TEST(FormattedText, WritesTheTextBetweenFieldsAndNothingAfterTheLast) {
  EXPECT_EQ(formattedText("###.##            ###.##", std::vector<float>{9.64f, 4.82f}),
            "  9.64              4.82");
  // An overflowing field is not cut, so it pushes the rest of the line to the right: %1234.50
  // takes eight columns where the pattern gave six.
  EXPECT_EQ(formattedText("###.##         ###.##", std::vector<float>{1234.5f, 1}),
            "%1234.50           1.00");
}

// The pattern rule from the value's exact decimal expansion, written out digit by digit: every
// float has a finite one, at most 149 places after the point.
std::string exactField(float value, int integerPlaces, int decimals) {
  // With 160 places nothing is left for fmt to round, so the digit that decides the rounding below
  // is the value's own.
  std::string digits = fmt::format("{:.160f}", std::fabs(static_cast<double>(value)));
  const std::size_t point = digits.find('.');
  // The digits are joined without the point so that a carry can run from the fraction into the
  // whole part: 12.345 at two decimals gives 1234.
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
  // For rounding half up the first dropped digit decides alone; whatever follows a 5 cannot change
  // the result.
  if (digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t at = kept.size();
    while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
    if (at == 0) {
      // Reached when every kept digit was a 9: 9.996 at two decimals keeps 999, turns it into 000
      // and gains a 1, which splits into 10 and 00.
      kept.insert(0, 1, '1');
    } else {
      ++kept[at - 1];
    }
  }
  std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  // For a whole part of 0 the search finds nothing, and the cap at size - 1 keeps that one zero.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  const std::string fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  // A negative value that rounds to zero loses its sign: -0.004 at two decimals is 0.00.
  std::string text = (std::signbit(value) && value != 0 && !zero ? "-" : "") + whole;
  // Measured before the fraction is added, because only the sign and the whole digits compete for
  // the integer places.
  const int width = static_cast<int>(text.size());
  if (decimals > 0) text += "." + fraction;
  if (width > integerPlaces) return "%" + text;
  return std::string(static_cast<std::size_t>(integerPlaces - width), ' ') + text;
}

// Random bit patterns over the whole range of floats and the values the screens show most.
TEST(FormattedText, RoundsEveryFloatAsItsExactDecimalDigits) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 random(77);
  std::vector<float> values;
  for (int i = 0; i < 10000; ++i) {
    const float any = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Random bits also form infinities and NaNs, which have no decimal digits to compare.
    if (std::isfinite(any)) values.push_back(any);
    values.push_back(static_cast<float>(std::uniform_real_distribution(-1000.0, 1000.0)(random)));
    values.push_back(static_cast<float>(std::uniform_int_distribution(0, 100000)(random)) / 100);
    // The added half thousandth puts these values beside the halfway point of the three-decimal
    // pattern, where a small error would change the last digit.
    values.push_back(static_cast<float>(std::uniform_int_distribution(0, 2000000)(random)) / 1000 +
                     0.0005f);
  }
  // 0.125 and 2.5 are exact ties at two and at no decimals. 0.005f and 0.015f only look like ties:
  // the nearest floats lie just below, so they must round down at two decimals.
  for (float tie : {0.125f, 0.375f, 2.5f, 1.0f / 1024, 0.005f, 0.015f, 8388607.5f, 1e10f})
    values.push_back(tie);
  struct Pattern {
    const char* text;
    // These repeat the counts of # in the text for exactField and must be changed together with
    // it.
    int integerPlaces, decimals;
  };
  for (const Pattern pattern : {Pattern{"###.##", 3, 2}, Pattern{"#.###", 1, 3},
                                Pattern{"####.#", 4, 1}, Pattern{"##", 2, 0}}) {
    for (float value : values) {
      // The assertion ends the test at the first difference instead of reporting up to some 40,000
      // values for each pattern.
      ASSERT_EQ(formattedText(pattern.text, std::vector<float>{value}),
                exactField(value, pattern.integerPlaces, pattern.decimals))
          << pattern.text << " " << fmt::format("{}", value);
    }
  }
}

}  // namespace
}  // namespace quillons
