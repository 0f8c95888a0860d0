/*
 * Checks the rules that place text on the screen: wrapping, scrolling, tabs, colours and cursor
 * settings. Tests put the cursor at a chosen spot with locate, write through the output calls the
 * screen inherits, and read back rows, cells or the cursor. Many of them sit right at a limit,
 * such as column 80 or rows 23 to 25, where one step more changes the outcome.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"

namespace quillons {
namespace {

std::string trimmedRow(const Screen& screen, int row) {
  std::string text = screen.row(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Each row begins with locate and holds a short text, so even rows 24 and 25 are filled without
// scrolling.
void fillRows(Screen& screen, int last) {
  for (int row = 1; row <= last; ++row) {
    screen.locate(row, 1);
    screen.writeText("row " + std::to_string(row));
  }
}

TEST(Screen, EightyCharactersAndALineEndFillOneRowOnly) {
  Screen screen;
  screen.locate(10, 1);
  screen.writeText(std::string(80, 'x'));
  EXPECT_TRUE(screen.cursor().pastEnd);
  EXPECT_EQ(screen.cursor().column, 80);  // the visible cursor stays on the last column
  // The line end uses up the pending wrap instead of adding to it, so the cursor goes down one
  // row, not two.
  screen.lineEnd();
  EXPECT_EQ(screen.cursor().row, 11);
  EXPECT_EQ(screen.cursor().column, 1);
  EXPECT_EQ(trimmedRow(screen, 11), "");
}

TEST(Screen, WrapCarriesTheNextCharacterToTheNextRow) {
  Screen screen;
  screen.locate(3, 79);
  screen.tabTo(79);
  // The number fills its six-character field as two blanks and 1.50. The blanks take columns 79
  // and 80 of row 3, and the digits carry on at column 1 of row 4.
  screen.writeFormatted("###.##", {1.5f});  // formatted text wraps but is never moved whole
  EXPECT_EQ(screen.row(3), std::string(80, ' '));
  EXPECT_EQ(trimmedRow(screen, 4), "1.50");
}

TEST(Screen, LineEndOnRow24ScrollsRowsOneTo24AndKeepsRow25) {
  Screen screen;
  fillRows(screen, 25);
  // New colours are set after the rows are filled, so the checks on row 24 can tell that the
  // scrolled-in row uses them.
  screen.setColours(14, 5);
  screen.locate(24, 10);
  screen.lineEnd();
  EXPECT_EQ(trimmedRow(screen, 1), "row 2");
  EXPECT_EQ(trimmedRow(screen, 23), "row 24");
  EXPECT_EQ(trimmedRow(screen, 24), "");
  EXPECT_EQ(screen.cell(24, 1).foreground, 14);
  EXPECT_EQ(screen.cell(24, 80).background, 5);
  EXPECT_EQ(trimmedRow(screen, 25), "row 25");
  EXPECT_EQ(screen.cursor().row, 24);
  EXPECT_EQ(screen.cursor().column, 1);
}

TEST(Screen, LineEndOnRow23OnlyMovesTheCursor) {
  Screen screen;
  fillRows(screen, 24);
  // Row 23 is the last from which a line end can still move down without scrolling.
  screen.locate(23, 5);
  screen.lineEnd();
  EXPECT_EQ(trimmedRow(screen, 1), "row 1");
  EXPECT_EQ(trimmedRow(screen, 24), "row 24");
  EXPECT_EQ(screen.cursor().row, 24);
}

TEST(Screen, LineEndOnRow25ScrollsTheRegionAboveIt) {
  Screen screen;
  fillRows(screen, 25);
  screen.locate(25, 7);
  screen.lineEnd();
  EXPECT_EQ(trimmedRow(screen, 1), "row 2");
  EXPECT_EQ(trimmedRow(screen, 25), "row 25");
  // The cursor does not return to row 25; it lands on row 24, the new blank line.
  EXPECT_EQ(screen.cursor().row, 24);
}

TEST(Screen, WrapOnRow24Scrolls) {
  Screen screen;
  fillRows(screen, 23);
  screen.locate(24, 80);
  screen.writeText("ab");  // two characters fit nowhere: a new line first, then no wrap
  // The single scroll moved row 23 up to 22 and the empty row 24 up to 23, before the two letters
  // were written.
  EXPECT_EQ(trimmedRow(screen, 23), "");
  EXPECT_EQ(trimmedRow(screen, 24), "ab");
  EXPECT_EQ(trimmedRow(screen, 22), "row 23");
}

TEST(Screen, ClearScreenBlanksAllRowsInTheCurrentColours) {
  Screen screen;
  fillRows(screen, 25);
  screen.setColours(15, 1);
  screen.clearScreen();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(screen, row), "") << row;
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 15, 1, false}));
  EXPECT_EQ(screen.cursor().row, 1);
  EXPECT_EQ(screen.cursor().column, 1);
}

TEST(Screen, FitRuleMovesTextThatDoesNotFitToTheNextLine) {
  Screen screen;
  screen.locate(5, 70);
  screen.writeText(std::string(20, 'a'));
  // Twenty characters do not fit in the eleven columns from 70 to 80, so none of them stays on row
  // 5.
  EXPECT_EQ(trimmedRow(screen, 5), "");
  EXPECT_EQ(trimmedRow(screen, 6), std::string(20, 'a'));

  screen.locate(8, 1);
  screen.writeText(std::string(90, 'b'));  // longer than a line, but from column 1: never moved
  EXPECT_EQ(trimmedRow(screen, 8), std::string(80, 'b'));
  EXPECT_EQ(trimmedRow(screen, 9), std::string(10, 'b'));

  screen.locate(12, 71);
  screen.writeText(std::string(10, 'c'));  // exactly the ten columns left
  EXPECT_EQ(trimmedRow(screen, 12), std::string(70, ' ') + std::string(10, 'c'));
}

TEST(Screen, FitRuleAfterAFullRowMovesDownOnce) {
  Screen screen;
  screen.locate(2, 1);
  screen.writeText(std::string(80, 'x'));
  // After a full row the column counts as 81, so this text does not fit and also has a wrap
  // pending. The two must lead to one new line, not leave row 3 empty.
  screen.writeText("next");
  EXPECT_EQ(trimmedRow(screen, 3), "next");
}

TEST(Screen, TabToEndsTheLineWhenPastTheColumn) {
  Screen screen;
  screen.locate(4, 45);
  screen.tabTo(30);
  // Column 45 is already past 30, so the tab ends the line first and then moves to column 30 of
  // the next row.
  EXPECT_EQ(screen.cursor().row, 5);
  EXPECT_EQ(screen.cursor().column, 30);

  // A tab to the column the cursor is already on does nothing.
  screen.tabTo(30);
  EXPECT_EQ(screen.cursor().row, 5);
  EXPECT_EQ(screen.cursor().column, 30);
}

TEST(Screen, TabToReducesColumnsModulo80AndRaisesLowOnesToOne) {
  Screen screen;
  screen.locate(1, 1);
  screen.tabTo(110);
  // 110 - 80 is 30, which lies ahead of column 1, so no new line is needed.
  EXPECT_EQ(screen.cursor().column, 30);
  screen.locate(2, 5);
  screen.tabTo(0);
  // Column 0 is raised to 1, which lies behind column 5, so the line ends first.
  EXPECT_EQ(screen.cursor().row, 3);
  EXPECT_EQ(screen.cursor().column, 1);
}

TEST(Screen, TabWritesBlanksInTheCurrentColours) {
  Screen screen;
  screen.setColours(14, 5);
  screen.locate(7, 1);
  screen.tabTo(4);
  EXPECT_EQ(screen.cell(7, 3).background, 5);
  // The tab writes columns 1 to 3 and stops before its target, which keeps its default background.
  EXPECT_EQ(screen.cell(7, 4).background, 0);
}

TEST(Screen, ColoursMapBlinkAndHighBackgrounds) {
  Screen screen;
  screen.setColours(31, 12, 1);
  screen.writeText("x");
  // 31 is shown as 15 with blink, since 31 - 16 is 15, and background 12 as 4, since 12 - 8 is 4.
  EXPECT_EQ(screen.cell(1, 1), (Cell{'x', 15, 4, true}));
  EXPECT_EQ(screen.borderColour(), 1);
  screen.setColours(7, 0);
  EXPECT_EQ(screen.borderColour(), 1);  // the border stays until set again
}

TEST(Screen, OutOfRangeValuesAreFaults) {
  Screen screen;
  // Each value here is one past its upper limit, with the other arguments in range, so the fault
  // can come from that value alone.
  EXPECT_THROW(screen.setColours(32, 0), ProgramFault);
  EXPECT_THROW(screen.setColours(0, 16), ProgramFault);
  EXPECT_THROW(screen.setColours(0, 0, 16), ProgramFault);
  EXPECT_THROW(screen.locate(26, 1), ProgramFault);
  EXPECT_THROW(screen.locate(1, 81), ProgramFault);
  EXPECT_THROW(screen.locate(1, 1, 2), ProgramFault);
  EXPECT_THROW(screen.locate(1, 1, 1, 32, 1), ProgramFault);
}

TEST(Screen, LocateKeepsWhatIsLeftOut) {
  Screen screen;
  screen.locate(9, 12, 0);
  screen.locate(std::nullopt, 30);
  EXPECT_EQ(screen.cursor().row, 9);
  EXPECT_EQ(screen.cursor().column, 30);
  EXPECT_FALSE(screen.cursor().visible);
  // A first scan line below the last one is not required: 7 and 1 are accepted and stored as
  // given.
  screen.locate(std::nullopt, std::nullopt, 1, 7, 1);
  EXPECT_EQ(screen.cursor().row, 9);
  EXPECT_TRUE(screen.cursor().visible);
  EXPECT_EQ(screen.cursor().firstScanLine, 7);
  EXPECT_EQ(screen.cursor().lastScanLine, 1);
}

TEST(Screen, PlainNumbersObeyTheFitRuleAsAWhole) {
  Screen screen;
  screen.locate(1, 76);
  screen.writePlainNumber(100);  // " 100 " is five columns: exactly what is left
  EXPECT_EQ(trimmedRow(screen, 1), std::string(76, ' ') + "100");
  screen.locate(2, 77);
  screen.writePlainNumber(100);
  // From column 77 only four columns are left, so the five-character number moves whole, with its
  // leading blank, to row 3.
  EXPECT_EQ(trimmedRow(screen, 3), " 100");
}

TEST(Screen, RowShowsFrameCharactersAsUnicode) {
  Screen screen;
  // The bytes are code page 437 frame characters, which row turns into UTF-8 for the comparison.
  screen.writeText("\xDA\xC4\xBF\xB3\xC0\xD9");
  EXPECT_EQ(trimmedRow(screen, 1), "┌─┐│└┘");
}

}  // namespace
}  // namespace quillons
