/*
 * Checks parseColourArguments with one table of command lines, each with the scheme it must give.
 * The rows cover the length limit, the range limits, the separators, and pairs that are equal as
 * typed or only on the screen. Schemes are compared exactly, fractions included.
 */
#include "app/colour_arguments.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testing/case_name.h"

namespace quillons {
namespace {

struct SchemeCase {
  const char* name;
  const char* commandLine;
  ColourScheme expected;
};

// GoogleTest finds this overload by its name and prints the command line when a case fails, in
// place of the raw bytes of the struct.
void PrintTo(const SchemeCase& c, std::ostream* out) {
  *out << '"' << c.commandLine << '"';
}

// Written out instead of taken from ColourScheme{}, so that a changed default fails the tests.
constexpr ColourScheme defaults{15, 1, 14, 5};

class ColourArguments : public testing::TestWithParam<SchemeCase> {};

TEST_P(ColourArguments, GiveTheSchemeOrTheDefaults) {
  EXPECT_EQ(parseColourArguments(GetParam().commandLine), GetParam().expected)
      << GetParam().commandLine;
}

// The limits come in pairs: "15 01 14 5" has ten characters and is refused, and one more blank
// makes it eleven and accepted. In the same way 6 on 14 is refused because 14 % 8 is 6, while 14
// on 13 passes because 13 % 8 is 5. The .5 row expects 0.5 back, which shows that the scheme keeps
// the number unrounded.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ColourArguments,
    testing::Values(SchemeCase{"Empty_Defaults", "", defaults},
                    SchemeCase{"GreyOnBlack_Accepted", "07 00 15 04", {7, 0, 15, 4}},
                    SchemeCase{"CommasBetween_Accepted", "15,01,14,05", {15, 1, 14, 5}},
                    SchemeCase{"TenCharacters_Defaults", "15 01 14 5", defaults},
                    SchemeCase{"ElevenCharacters_Accepted", "15 01 14 5 ", {15, 1, 14, 5}},
                    SchemeCase{"EqualNormalColours_Defaults", "15 15 14 05", defaults},
                    SchemeCase{"EqualBoxColours_Defaults", "15 01 14 14", defaults},
                    SchemeCase{"Sixteen_Defaults", "16 01 14 05", defaults},
                    SchemeCase{"Negative_Defaults", "-1 01 14 05", defaults},
                    SchemeCase{"BackgroundNine_Accepted", "15 09 14 05", {15, 9, 14, 5}},
                    SchemeCase{"LettersReadAsZeros_Defaults", "AB CD EF GH", defaults},
                    SchemeCase{"OneHalf_Accepted", ".5 01 14 05", {0.5f, 1, 14, 5}},
                    SchemeCase{"UsageWithABlank_Defaults", "/? ", defaults},
                    SchemeCase{"TextAfterTheFourth_Ignored", "10 02 03 04 and more", {10, 2, 3, 4}},
                    SchemeCase{"GreenOnCyan_Accepted", "02 03 12 04", {2, 3, 12, 4}},
                    // Pairs that differ as numbers but look the same on the screen.
                    SchemeCase{"BlueOnBackgroundNine_Defaults", "01 09 14 05", defaults},
                    SchemeCase{"OneHalfOnBlack_Defaults", ".5 00 14 05", defaults},
                    SchemeCase{"BrownBoxOnBackgroundFourteen_Defaults", "15 01 06 14", defaults},
                    SchemeCase{"OneHalfBoxOnBackgroundEight_Defaults", "15 01 .5 08", defaults},
                    SchemeCase{"BoxBackgroundThirteen_Accepted", "15 01 14 13", {15, 1, 14, 13}},
                    SchemeCase{"LightBlueOnBlue_Accepted", "09 01 14 05", {9, 1, 14, 5}}),
    CaseName());

}  // namespace
}  // namespace quillons
