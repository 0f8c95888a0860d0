#include "base/number_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "testing/case_name.h"

namespace quillons {
namespace {

struct PlainCase {
  const char* name;
  float value;
  const char* text;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
  *out << c.value << " as \"" << c.text << '"';
}

class PlainNumber : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumber, IsWrittenWithSignPlaceAndTrailingBlank) {
  EXPECT_EQ(plainNumberText(GetParam().value), GetParam().text);
}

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

TEST_P(FormattedField, FillsSixColumnsOrOverflowsWithPercent) {
  const float value = GetParam().value;
  EXPECT_EQ(formattedText("###.##", std::vector<float>{value}), GetParam().text);
}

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
        FieldCase{"Efficiency", 32.21f, " 32.21"}),
    CaseName());

TEST(FormattedText, WritesTheTextBetweenFieldsAndNothingAfterTheLast) {
  EXPECT_EQ(formattedText("###.##            ###.##", std::vector<float>{9.64f, 4.82f}),
            "  9.64              4.82");
  EXPECT_EQ(formattedText("###.##         ###.##", std::vector<float>{1234.5f, 1}),
            "%1234.50           1.00");
}

}  // namespace
}  // namespace quillons
