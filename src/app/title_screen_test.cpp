/*
 * Checks that the catalogue error wipes earlier text and fills the screen, down to its last cell,
 * with the colours set before the call.
 */
#include "app/title_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace quillons {
namespace {

TEST(CatalogueError, ClearsTheScreenAndSaysSoInTheCurrentColours) {
  Screen screen;
  screen.writeText("title");
  screen.setColours(15, 1);
  showCatalogueError(screen);
  // The 18 characters of the message and 62 blanks make up the 80 columns.
  EXPECT_EQ(screen.row(1), "ERROR READING DATA" + std::string(62, ' '));
  EXPECT_EQ(screen.cell(1, 1), (Cell{'E', 15, 1, false}));
  EXPECT_EQ(screen.cell(25, 80).background, 1);
  EXPECT_EQ(screen.cursor().row, 2);
}

}  // namespace
}  // namespace quillons
