#include "base/text_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "testing/case_name.h"

namespace quillons {
namespace {

struct NumberCase {
  const char* name;
  const char* text;
  float value;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" as " << c.value;
}

class ParseNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumber, ReadsTheNumberAtTheStart) {
  EXPECT_EQ(parseNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumber,
    testing::Values(NumberCase{"TwoDigits", "15", 15}, NumberCase{"LeadingBlanks", "  07", 7},
                    NumberCase{"PointFirst", ".5", 0.5f}, NumberCase{"MinusSign", "-1", -1},
                    NumberCase{"PlusSign", "+2", 2}, NumberCase{"Letters_Zero", "AB", 0},
                    NumberCase{"Empty_Zero", "", 0}, NumberCase{"PointAlone_Zero", ".", 0},
                    NumberCase{"SignAlone_Zero", "-", 0},
                    NumberCase{"SecondPointEndsTheNumber", "1.2.3", 1.2f},
                    NumberCase{"UnitLetterEndsTheNumber", "2400G", 2400},
                    NumberCase{"LowerCaseUnitEndsTheNumber", "2.50g", 2.5f},
                    NumberCase{"ExponentE", "1E3", 1000}, NumberCase{"ExponentD", "1D-2", 0.01f},
                    NumberCase{"ExponentWithSignThenText", "1e+2x", 100},
                    NumberCase{"ExponentLetterAlone_Ignored", "3E", 3},
                    NumberCase{"ExponentSignAlone_Ignored", "4E+", 4},
                    NumberCase{"BlankEndsTheNumber", "5 0", 5},
                    NumberCase{"CommaEndsTheNumber", "1,5", 1},
                    NumberCase{"OneTenth", "0.1", 0.1f}),
    CaseName());

TEST(ParseNumber, TooLargeForAFloatIsInfinite) {
  EXPECT_TRUE(std::isinf(parseNumber("1E99")));
  EXPECT_LT(parseNumber("-1E99"), 0);
}

TEST(CommandLineText, JoinsUpperCasesAndKeepsTrailingBlanks) {
  EXPECT_EQ(commandLineText(std::vector<std::string>{}), "");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"15", "01", "14", "05"}), "15 01 14 05");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"  15 01", "14", "5 "}), "15 01 14 5 ");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"/?"}), "/?");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"ab", "cd", "é"}), "AB CD é");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"", "x"}), "X");
}

TEST(TrimBlanks, TakesOffTheBlanksAtBothEndsOnly) {
  EXPECT_EQ(trimBlanks("  WRN 400  "), "WRN 400");
  EXPECT_EQ(trimBlanks("CONNECTOR #1 NOT AVAILABLE      "), "CONNECTOR #1 NOT AVAILABLE");
  EXPECT_EQ(trimBlanks("   "), "");
  EXPECT_EQ(trimBlanks(""), "");
  EXPECT_EQ(trimBlanks("\tx\t"), "\tx\t");  // only blanks
}

TEST(SameIgnoringCase, ComparesNamesWhateverTheirCase) {
  EXPECT_TRUE(sameIgnoringCase("sq10p-50", "SQ10P-50"));
  EXPECT_TRUE(sameIgnoringCase("", ""));
  EXPECT_FALSE(sameIgnoringCase("SQ10P-50", "SQ10P-5"));
  EXPECT_FALSE(sameIgnoringCase("SQ10P-50", "SQ10P-60"));
  EXPECT_EQ(upperCase("7/16 din, Type n"), "7/16 DIN, TYPE N");
}

TEST(CurrentDate, IsMonthDayYear) {
  std::tm moment{};
  moment.tm_year = 126;
  moment.tm_mon = 11;
  moment.tm_mday = 5;
  moment.tm_hour = 12;
  moment.tm_isdst = -1;
  EXPECT_EQ(currentDate(std::mktime(&moment)), "12-05-2026");
  EXPECT_EQ(currentDate().size(), 10u);
}

TEST(EscapeControlCharacters, WritesEveryControlCharacterAsItsCode) {
  EXPECT_EQ(escapeControlCharacters("lpt1"), "lpt1");
  EXPECT_EQ(escapeControlCharacters("a\x1b[2Jb\nc\rd\x7f\t"), "a\\x1b[2Jb\\x0ac\\x0dd\\x7f\\x09");
  EXPECT_EQ(escapeControlCharacters(std::string("x\0y", 3)), "x\\x00y");
  EXPECT_EQ(escapeControlCharacters("Größe"), "Größe");  // letters of other scripts stay
}

}  // namespace
}  // namespace quillons
