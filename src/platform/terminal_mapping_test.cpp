#include "platform/terminal_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "console/keyboard.h"

namespace quillons {
namespace {

TEST(AnsiColour, SwapsBlueAndRedAndCyanAndBrown) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColour(pc), expected[pc]) << pc;
}

TEST(ProgramKey, MapsEnterBackspaceAndCharacters) {
  EXPECT_EQ(programKey(OK, '\r'), keys::enter);
  EXPECT_EQ(programKey(OK, '\n'), keys::enter);
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_ENTER), keys::enter);
  EXPECT_EQ(programKey(OK, 127), keys::backspace);
  EXPECT_EQ(programKey(OK, 8), keys::backspace);
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_BACKSPACE), keys::backspace);
  EXPECT_EQ(programKey(OK, 27), keys::escape);
  EXPECT_EQ(programKey(OK, 'q'), "q");
  EXPECT_EQ(programKey(OK, 3), "\x03");  // Ctrl+C is an ordinary key
  EXPECT_EQ(programKey(OK, U'é'), "\x82");
  EXPECT_EQ(programKey(OK, U'€'), std::nullopt);
}

TEST(ProgramKey, MapsCursorAndFunctionKeysToScanCodes) {
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_UP), keys::scan(72));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_DOWN), keys::scan(80));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_LEFT), keys::scan(75));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_RIGHT), keys::scan(77));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_HOME), keys::scan(71));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_END), keys::scan(79));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_PPAGE), keys::scan(73));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_NPAGE), keys::scan(81));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_IC), keys::scan(82));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_DC), keys::scan(83));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_F(1)), keys::scan(59));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_F(10)), keys::scan(68));
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_F(11)), std::nullopt);
  EXPECT_EQ(programKey(KEY_CODE_YES, KEY_MOUSE), std::nullopt);
}

}  // namespace
}  // namespace quillons
