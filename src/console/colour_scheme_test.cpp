/*
 * Checks the rounding of colour numbers and that each setter colours the text written after it.
 */
#include "console/colour_scheme.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

TEST(ColourNumber, RoundsHalvesToEven) {
  EXPECT_EQ(colourNumber(0.5f), 0);
  EXPECT_EQ(colourNumber(1.5f), 2);
  EXPECT_EQ(colourNumber(2.5f), 2);
  EXPECT_EQ(colourNumber(2.6f), 3);
}

TEST(ColourScheme, NormalAndBoxColoursReachTheScreen) {
  Screen screen;
  const ColourScheme scheme{.5f, 9, 14, 5};
  setNormalColours(screen, scheme);
  screen.writeText("n");
  setBoxColours(screen, scheme);
  screen.writeText("b");
  // Foreground .5 has become 0, and background 9 is held in the cell as 1.
  EXPECT_EQ(screen.cell(1, 1), (Cell{'n', 0, 1, false}));
  EXPECT_EQ(screen.cell(1, 2), (Cell{'b', 14, 5, false}));
}

}  // namespace
}  // namespace quillons
