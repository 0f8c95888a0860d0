/*
 * Draws boxes on an in-memory screen and checks cells on both sides of each edge. Most checks
 * start from a background of stars, so a cell the box should leave alone still shows one. Shapes
 * are compared as UTF-8 rows, colours as single cells holding code page 437 bytes.
 */
#include "console/popup_box.h"

#include <gtest/gtest.h>

#include <string>

namespace quillons {
namespace {

std::string stars(int n) {
  return std::string(static_cast<std::size_t>(n), '*');
}

std::string repeated(const std::string& text, int n) {
  std::string result;
  for (int i = 0; i < n; ++i) result += text;
  return result;
}

// Filling row 24 to column 80 does not scroll, because the wrap waits for a next character that is
// never written there. Row 25 stays blank.
Screen screenOfStars() {
  Screen screen;
  for (int row = 1; row <= 24; ++row) {
    screen.locate(row, 1);
    screen.writeText(stars(80));
  }
  return screen;
}

TEST(PopupBox, CoversItsRowsAndColumnsAndNothingElse) {
  Screen screen = screenOfStars();
  drawPopupBox(screen, 11, PopupStyle::InfoStyle, ColourScheme{});
  EXPECT_EQ(screen.row(10), stars(80));
  EXPECT_EQ(screen.row(11), stars(9) + "┌" + repeated("─", 58) + "┐" + stars(11));
  EXPECT_EQ(screen.row(12), stars(9) + "│" + std::string(58, ' ') + "│" + " " + stars(10));
  EXPECT_EQ(screen.row(14), stars(9) + "│" + std::string(58, ' ') + "│" + " " + stars(10));
  EXPECT_EQ(screen.row(15), stars(9) + "└" + repeated("─", 58) + "┘" + " " + stars(10));
  // The bottom shadow is shifted one column right of the frame: 10 stars, then 60 blanks on
  // columns 11 to 70.
  EXPECT_EQ(screen.row(16), stars(10) + std::string(60, ' ') + stars(10));
  EXPECT_EQ(screen.row(17), stars(80));
}

TEST(PopupBox, InfoStyleUsesTheBoxColoursWithAYellowOnBlackShadow) {
  Screen screen = screenOfStars();
  drawPopupBox(screen, 3, PopupStyle::InfoStyle, ColourScheme{15, 1, 2, 3});
  EXPECT_EQ(screen.cell(3, 10), (Cell{0xDA, 2, 3, false}));
  EXPECT_EQ(screen.cell(5, 40), (Cell{' ', 2, 3, false}));
  EXPECT_EQ(screen.cell(3, 70), (Cell{'*', 7, 0, false}));  // the top row has no shadow
  EXPECT_EQ(screen.cell(4, 70), (Cell{' ', 14, 0, false}));
  EXPECT_EQ(screen.cell(8, 11), (Cell{' ', 14, 0, false}));
  EXPECT_EQ(screen.cell(8, 70), (Cell{' ', 14, 0, false}));
  EXPECT_EQ(screen.cell(8, 10), (Cell{'*', 7, 0, false}));
  EXPECT_EQ(screen.foreground(), 2);
  EXPECT_EQ(screen.background(), 3);
}

TEST(PopupBox, AlertStyleIsBlackOnRedWhateverTheScheme) {
  Screen screen;
  drawPopupBox(screen, 3, PopupStyle::AlertStyle, ColourScheme{15, 1, 2, 3});
  EXPECT_EQ(screen.cell(3, 69), (Cell{0xBF, 0, 4, false}));
  EXPECT_EQ(screen.cell(7, 10), (Cell{0xC0, 0, 4, false}));
  // The alert shadow is black on black, unlike the 14 on 0 of the other style, so the style
  // decides the shadow's foreground too.
  EXPECT_EQ(screen.cell(6, 70), (Cell{' ', 0, 0, false}));
  EXPECT_EQ(screen.cell(8, 50), (Cell{' ', 0, 0, false}));
  EXPECT_EQ(screen.foreground(), 0);
  EXPECT_EQ(screen.background(), 4);
}

}  // namespace
}  // namespace quillons
