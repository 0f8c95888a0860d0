#include "platform/terminal_mapping.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

TEST(AnsiColour, SwapsBlueAndRedAndCyanAndBrown) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(ansiColour(pc), expected[pc]) << pc;
}

}  // namespace
}  // namespace quillons
