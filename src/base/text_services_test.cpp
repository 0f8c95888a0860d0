/*
 * Checks the text helpers mostly by example: number reading and escaping through tables of cases,
 * the rest through short direct tests. The escaping cases cover both valid characters that must be
 * written as codes and bytes that form no UTF-8 at all. The excerpt and file name tests fix the
 * limit at 60 shown characters and count it in characters, not bytes.
 */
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

// Prints the text beside the value in a failure message, where GoogleTest would otherwise show the
// struct's raw bytes.
void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" as " << c.value;
}

class ParseNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumber, ReadsTheNumberAtTheStart) {
  // The comparison is exact, so "0.1" must give the very float that the literal 0.1f stands for.
  EXPECT_EQ(parseNumber(GetParam().text), GetParam().value);
}

// A letter ends the number unless it is an exponent letter with digits behind it: G in "2400G"
// stops the reading, "1D-2" is 0.01, and "3E" falls back to 3.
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
  // 1E99 fits a double but not a float, so this goes through the explicit infinity.
  EXPECT_TRUE(std::isinf(parseNumber("1E99")));
  EXPECT_LT(parseNumber("-1E99"), 0);
}

TEST(CommandLineText, JoinsUpperCasesAndKeepsTrailingBlanks) {
  EXPECT_EQ(commandLineText(std::vector<std::string>{}), "");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"15", "01", "14", "05"}), "15 01 14 05");
  // Only leading blanks go. The blank inside the last argument survives at the end of the line.
  EXPECT_EQ(commandLineText(std::vector<std::string>{"  15 01", "14", "5 "}), "15 01 14 5 ");
  EXPECT_EQ(commandLineText(std::vector<std::string>{"/?"}), "/?");
  // Only a-z change, so the two bytes of é pass through.
  EXPECT_EQ(commandLineText(std::vector<std::string>{"ab", "cd", "é"}), "AB CD é");
  // The empty first argument still brings its separator, which then goes as a leading blank.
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
  // One name is the beginning of the other, so the lengths alone settle it.
  EXPECT_FALSE(sameIgnoringCase("SQ10P-50", "SQ10P-5"));
  EXPECT_FALSE(sameIgnoringCase("SQ10P-50", "SQ10P-60"));
  EXPECT_EQ(upperCase("7/16 din, Type n"), "7/16 DIN, TYPE N");
}

TEST(CurrentDate, IsMonthDayYear) {
  std::tm moment{};
  moment.tm_year = 126;
  moment.tm_mon = 11;
  moment.tm_mday = 5;
  // Noon keeps the date clear of midnight, where an hour's shift could change the day.
  moment.tm_hour = 12;
  // -1 lets mktime work out daylight saving time. It reads the fields as local time, and
  // currentDate converts back in the same zone, so the result holds wherever the test runs.
  moment.tm_isdst = -1;
  EXPECT_EQ(currentDate(std::mktime(&moment)), "12-05-2026");
  // Today's date varies, so only its length is checked: 2 + 1 + 2 + 1 + 4 = 10.
  EXPECT_EQ(currentDate().size(), 10u);
}

TEST(EscapeControlCharacters, WritesEveryControlCharacterAsItsCode) {
  EXPECT_EQ(escapeControlCharacters("lpt1"), "lpt1");
  EXPECT_EQ(escapeControlCharacters("a\x1b[2Jb\nc\rd\x7f\t"), "a\\x1b[2Jb\\x0ac\\x0dd\\x7f\\x09");
  // The length is given because a string built from the bare literal would stop at the zero byte.
  EXPECT_EQ(escapeControlCharacters(std::string("x\0y", 3)), "x\\x00y");
  EXPECT_EQ(escapeControlCharacters("Größe"), "Größe");  // letters of other scripts stay
}

struct EscapeCase {
  const char* name;
  std::string text;
  std::string shown;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
  *out << c.name;
}

class EscapeEveryCharacter : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeEveryCharacter, ThatCouldBreakTheLineOrDriveTheTerminal) {
  EXPECT_EQ(escapeControlCharacters(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, EscapeEveryCharacter,
    testing::Values(
        EscapeCase{"EightBitCsi", "a\u009b2Jb", "a\\u009b2Jb"},
        EscapeCase{"FirstAndLastC1", "\u0080\u009f", "\\u0080\\u009f"},
        EscapeCase{"RightToLeftOverride", "cable\u202e05-P01QS", "cable\\u202e05-P01QS"},
        EscapeCase{"IsolatesAndMarks", "\u2066x\u2069\u200f", "\\u2066x\\u2069\\u200f"},
        EscapeCase{"ZeroWidthAndByteOrderMark", "a\u200bb\ufeff", "a\\u200bb\\ufeff"},
        EscapeCase{"SoftHyphen", "co\u00adax", "co\\u00adax"},
        EscapeCase{"LineAndParagraphSeparators", "a\u2028b\u2029", "a\\u2028b\\u2029"},
        EscapeCase{"TagCharactersBeyondTheBmp", "x\U000e0041", "x\\U000e0041"},
        EscapeCase{"LoneC1ByteIsNotUtf8", "a\x9b[2J", "a\\x9b[2J"},
        EscapeCase{"TruncatedSequence", "ab\xe2\x80", "ab\\xe2\\x80"},
        EscapeCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
        EscapeCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        EscapeCase{"BeyondTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        EscapeCase{"LettersSymbolsAndEmojiStay", "Ωµ€…→\U0001f4e1", "Ωµ€…→\U0001f4e1"},
        EscapeCase{"NonBreakingSpaceStays", "50\u00a0ft", "50\u00a0ft"}),
    CaseName());

// The codes are plain ASCII and a backslash is not itself escaped, so a second pass finds nothing
// to change.
TEST(EscapeControlCharacters, EscapingTwiceChangesNothingMore) {
  const std::string once = escapeControlCharacters("a\x1b\u202e\xff");
  EXPECT_EQ(escapeControlCharacters(once), once);
}

TEST(Excerpt, KeepsAShortValueAndCutsALongOneAfterSixtyCharacters) {
  EXPECT_EQ(excerpt("2400"), "2400");
  EXPECT_EQ(excerpt(std::string(60, 'x')), std::string(60, 'x'));
  // The excerpt returns at the 61st character, so the rest of the two million are not walked.
  EXPECT_EQ(excerpt(std::string(2000000, 'x')), std::string(60, 'x') + "…");
  // Characters, not bytes: sixty Greek letters are 120 bytes and stay whole.
  std::string omegas;
  for (int i = 0; i < 61; ++i) omegas += "Ω";
  // The 61st letter is the one too many; 60 letters of two bytes each make the 120 kept.
  EXPECT_EQ(excerpt(omegas), omegas.substr(0, 120) + "…");
  // An escaped character counts by what it is written as, and is never cut in two.
  std::string overrides;
  for (int i = 0; i < 40; ++i) overrides += "\u202e";
  EXPECT_EQ(
      excerpt(overrides), std::string() + [] {
        std::string ten;
        // Each override is written with six characters, so ten of them fill the sixty exactly.
        for (int i = 0; i < 10; ++i) ten += "\\u202e";
        return ten;
      }() + "…");
  // Each 0xff byte is shown as four characters, so fifteen fill the sixty; the ellipsis is added
  // by its size in bytes.
  EXPECT_EQ(excerpt(std::string(1000, '\xff')).size(), 15 * 4 + std::string("…").size());
}

TEST(ShownFileName, KeepsTheEndOfALongPath) {
  EXPECT_EQ(shownFileName("shelf.json"), "shelf.json");
  const std::string deep = "/tmp/" + std::string(300, 'd') + "/shelf.json";
  const std::string shown = shownFileName(deep);
  EXPECT_TRUE(shown.starts_with("…"));
  EXPECT_TRUE(shown.ends_with("ddd/shelf.json"));
  // The 60 include the ellipsis, so 59 characters of the path's end remain.
  EXPECT_EQ(decodeUtf8(shown)->size(), 60u);
  // A short name keeps its beginning but is escaped all the same: the escape and bell characters
  // appear as codes.
  EXPECT_EQ(shownFileName("a\x1b]0;x\a.json"), "a\\x1b]0;x\\x07.json");
}

TEST(DecodeUtf8, GivesTheCharactersOrNothing) {
  EXPECT_EQ(decodeUtf8("aΩ€\U0001f4e1"), std::u32string(U"aΩ€\U0001f4e1"));
  // An empty text is valid and must differ from the failure value.
  EXPECT_EQ(decodeUtf8(""), std::u32string());
  // In order: a byte that can never occur, a sequence cut short, an overlong form, a surrogate, a
  // lead byte past U+10FFFF and a continuation byte with no lead.
  for (const char* broken :
       {"\xff", "a\xc3", "\xe0\x80\x80", "\xed\xbf\xbf", "\xf5\x80\x80\x80", "\x80"})
    EXPECT_EQ(decodeUtf8(broken), std::nullopt) << broken;
}

TEST(ReadsAsAFormula, WhatASpreadsheetWouldRun) {
  for (const char* formula : {"=HYPERLINK(\"x\")", "+1", "-2+3", "@SUM(A1)", "\tx", "\rx"})
    EXPECT_TRUE(readsAsAFormula(formula)) << formula;
  // Only the first character counts: a sign further on, as in "1-2", or an equals sign behind a
  // blank does not make a formula.
  for (const char* plain : {"", "splitter", "RA20P-50", "7/16 DIN", " =x", "a=b", "1-2"})
    EXPECT_FALSE(readsAsAFormula(plain)) << plain;
}

}  // namespace
}  // namespace quillons
