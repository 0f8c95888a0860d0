/*
 * Checks both mappings against tables written out by hand: PC colours to ANSI numbers, and code
 * page 437 bytes to line-drawing letters or to none.
 */
#include "platform/terminal_mapping.h"

#include <gtest/gtest.h>

#include <utility>

namespace quillons {
namespace {

TEST(AnsiColour, SwapsBlueAndRedAndCyanAndBrown) {
  // The bright half is the first half plus 8: PC 6 gives 3, so PC 14 gives 11.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColour(pc), expected[pc]) << pc;
}

TEST(LineDrawing, TheBoxFramesAndLinePiecesHaveTheirAlternateCharacters) {
  const std::pair<unsigned char, char> expected[] = {
      {218, 'l'}, {196, 'q'}, {191, 'k'}, {179, 'x'}, {192, 'm'}, {217, 'j'},  // the frames
      {197, 'n'}, {195, 't'}, {180, 'u'}, {193, 'v'}, {194, 'w'}, {177, 'a'},
      {248, 'f'}, {241, 'g'}, {243, 'y'}, {242, 'z'}, {227, '{'}, {156, '}'}};
  // The unary plus makes the byte an int, so a failure prints 218 and not a raw character.
  for (const auto& [cp437, letter] : expected) EXPECT_EQ(lineDrawingOf(cp437), letter) << +cp437;
}

TEST(LineDrawing, TextAndCharactersTheSetLacksHaveNone) {
  // Letters, digits, the blank, ASCII lines, an accent, double lines, a block and a shade.
  const unsigned char none[] = {' ', 'A', 'q', 'l', '1', '-', '|',
                                '+', 130, 205, 201, 186, 219, 176};
  for (unsigned char cp437 : none) EXPECT_EQ(lineDrawingOf(cp437), std::nullopt) << +cp437;
}

}  // namespace
}  // namespace quillons
