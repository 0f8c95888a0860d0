/*
 * Checks that frameOf packs characters, colours and blink into the right cells and carries the
 * cursor and border along.
 */
#include "web/classic/screen_frame.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

// Applies no masks, unlike frameOf, so the foreground must be within 0-15 and the background
// within 0-7, as they are expected to appear in the frame.
std::uint32_t packed(char32_t character, int foreground, int background, bool blink) {
  return static_cast<std::uint32_t>(character) |
         static_cast<std::uint32_t>(foreground) << foregroundShift |
         static_cast<std::uint32_t>(background) << backgroundShift |
         static_cast<std::uint32_t>(blink) << blinkShift;
}

TEST(ScreenFrame, CarriesEveryCellsCharacterAsUnicodeWithItsColours) {
  Screen screen;
  screen.setColours(31, 12, 9);  // blinking bright white; background 12 shows as 4
  screen.locate(3, 79);
  screen.writeText(std::string(1, static_cast<char>(218)) + "A");
  const ScreenFrame frame = frameOf(screen);
  // Row 3, column 79 is index 2 * 80 + 78 = 238, counted from zero; the A then fills the last
  // column of that row.
  EXPECT_EQ(frame.cells[2 * 80 + 78], packed(U'\u250C', 15, 4, true));
  EXPECT_EQ(frame.cells[2 * 80 + 79], packed(U'A', 15, 4, true));
  EXPECT_EQ(frame.cells[0], packed(U' ', 7, 0, false));
  EXPECT_EQ(frame.border, 9);
}

TEST(ScreenFrame, CarriesTheCursorItsVisibilityAndShape) {
  Screen screen;
  screen.locate(12, 40, 0);
  ScreenFrame frame = frameOf(screen);
  EXPECT_EQ(frame.cursorRow, 12);
  EXPECT_EQ(frame.cursorColumn, 40);
  EXPECT_FALSE(frame.cursorVisible);
  // The first scan line is below the last here, and the frame must carry the pair as given, not
  // swapped.
  screen.locate(5, 1, 1, 7, 1);
  frame = frameOf(screen);
  EXPECT_TRUE(frame.cursorVisible);
  EXPECT_EQ(frame.firstScanLine, 7);
  EXPECT_EQ(frame.lastScanLine, 1);
}

TEST(ScreenFrame, ControlCharactersShowAsBlanks) {
  Screen screen;
  screen.writeText(std::string(1, '\x07'));
  // The mask keeps the 21 character bits, so the colours play no part.
  EXPECT_EQ(frameOf(screen).cells[0] & 0x1FFFFF, U' ');
}

}  // namespace
}  // namespace quillons
