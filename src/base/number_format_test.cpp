#include "base/number_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillons {
namespace {

struct PlainCase {
  float value;
  const char* text;
};

class PlainNumber : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumber, IsWrittenWithSignPlaceAndTrailingBlank) {
  EXPECT_EQ(plainNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PlainNumber,
    testing::Values(PlainCase{100, " 100 "}, PlainCase{30, " 30 "}, PlainCase{0.5f, " .5 "},
                    PlainCase{2.75f, " 2.75 "}, PlainCase{0, " 0 "}, PlainCase{-3, "-3 "},
                    PlainCase{3.281f, " 3.281 "}, PlainCase{0.0123f, " .0123 "},
                    PlainCase{1234567, " 1234567 "}, PlainCase{12345678, " 1.234568E+07 "},
                    PlainCase{10000000, " 1E+07 "}, PlainCase{1e-8f, " 1E-08 "},
                    PlainCase{1.5e-7f, " 1.5E-07 "}, PlainCase{1e-7f, " .0000001 "},
                    PlainCase{0.1f, " .1 "}, PlainCase{1.0f / 3, " .3333333 "},
                    PlainCase{2.0f / 3, " .6666667 "}, PlainCase{9999999.5f, " 1E+07 "},
                    PlainCase{1234566.5f, " 1234567 "},  // half rounds up
                    PlainCase{-0.25f, "-.25 "}));

struct FieldCase {
  float value;
  const char* text;
};

class FormattedField : public testing::TestWithParam<FieldCase> {};

TEST_P(FormattedField, FillsSixColumnsOrOverflowsWithPercent) {
  const float value = GetParam().value;
  EXPECT_EQ(formattedText("###.##", std::vector<float>{value}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormattedField,
    testing::Values(FieldCase{0.5f, "  0.50"}, FieldCase{12.3f, " 12.30"}, FieldCase{100, "100.00"},
                    FieldCase{999.99f, "999.99"}, FieldCase{1234.567f, "%1234.57"},
                    FieldCase{0, "  0.00"}, FieldCase{0.125f, "  0.13"},  // exact half rounds up
                    FieldCase{999.996f, "%1000.00"}, FieldCase{-12.3f, "-12.30"},
                    FieldCase{-0.5f, " -0.50"}, FieldCase{-123.4f, "%-123.40"},
                    FieldCase{9999999, "%9999999.00"}, FieldCase{32.21f, " 32.21"}));

TEST(FormattedText, WritesTheTextBetweenFieldsAndNothingAfterTheLast) {
  EXPECT_EQ(formattedText("###.##            ###.##", std::vector<float>{9.64f, 4.82f}),
            "  9.64              4.82");
  EXPECT_EQ(formattedText("###.##         ###.##", std::vector<float>{1234.5f, 1}),
            "%1234.50           1.00");
}

}  // namespace
}  // namespace quillons
