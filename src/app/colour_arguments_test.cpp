#include "app/colour_arguments.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

struct SchemeCase {
  const char* commandLine;
  ColourScheme expected;
};

constexpr ColourScheme defaults{15, 1, 14, 5};

class ColourArguments : public testing::TestWithParam<SchemeCase> {};

TEST_P(ColourArguments, GiveTheSchemeOrTheDefaults) {
  EXPECT_EQ(parseColourArguments(GetParam().commandLine), GetParam().expected)
      << GetParam().commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ColourArguments,
    testing::Values(SchemeCase{"", defaults}, SchemeCase{"07 00 15 04", {7, 0, 15, 4}},
                    SchemeCase{"15,01,14,05", {15, 1, 14, 5}}, SchemeCase{"15 01 14 5", defaults},
                    SchemeCase{"15 01 14 5 ", {15, 1, 14, 5}}, SchemeCase{"15 15 14 05", defaults},
                    SchemeCase{"15 01 14 14", defaults}, SchemeCase{"16 01 14 05", defaults},
                    SchemeCase{"-1 01 14 05", defaults}, SchemeCase{"15 09 14 05", {15, 9, 14, 5}},
                    SchemeCase{"AB CD EF GH", defaults},
                    SchemeCase{".5 01 14 05", {0.5f, 1, 14, 5}}, SchemeCase{"/? ", defaults},
                    SchemeCase{"10 02 03 04 and more", {10, 2, 3, 4}},
                    SchemeCase{"02 03 12 04", {2, 3, 12, 4}},
                    // Pairs that differ as numbers but look the same on the screen.
                    SchemeCase{"01 09 14 05", defaults}, SchemeCase{".5 00 14 05", defaults},
                    SchemeCase{"15 01 06 14", defaults}, SchemeCase{"15 01 .5 08", defaults},
                    SchemeCase{"15 01 14 13", {15, 1, 14, 13}},
                    SchemeCase{"09 01 14 05", {9, 1, 14, 5}}));

}  // namespace
}  // namespace quillons
