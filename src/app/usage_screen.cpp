/*
 * Writes the usage text from the top of a cleared screen, one table entry to a row. With 22
 * entries the cursor ends on row 23, which leaves the 25-row screen unscrolled.
 */
#include "app/usage_screen.h"

#include <array>
#include <string_view>

namespace quillons {
namespace {

// The size is part of the type: an entry too many does not compile, but one too few leaves an
// empty view at the end, which is written as a blank row. Change the count together with the
// lines, and the tests that expect row 23.
constexpr std::array<std::string_view, 22> usageLines = {
    "Enter foreground & background colors with the following format:",
    "",
    "QUILL_EX SF SB BF BB               where SF = Normal screen foreground (text)",
    "                                         SB = Normal screen background",
    "                                         BF = Box screen foreground (text)",
    "                                         BB = Box screen background",
    "",
    "Replace each parameter with a two digit number between 00 and 15 ",
    "(ie: QUILL_EX 15 01 14 05)",
    "",
    "                         Color Table",
    "",
    "Black .................. 00      Dark gray .............. 08",
    "Blue  .................. 01      Light blue ............. 09",
    "Green .................. 02      Light green ............ 10",
    "Cyan ................... 03      Light cyan ............. 11",
    "Red .................... 04      Light red .............. 12",
    "Magenta ................ 05      Light magenta .......... 13",
    "Brown .................. 06      Yellow ................. 14",
    "White .................. 07      Bright white ........... 15",
    "",
    "If any parameters are left out, default settings will be used.",
};

}  // namespace

void showUsage(Screen& screen) {
  // Set before clearing, so that the cleared cells take these colours as well as the text.
  screen.setColours(7, 0);
  screen.clearScreen();
  for (std::string_view line : usageLines) {
    screen.writeText(line);
    screen.lineEnd();
  }
}

}  // namespace quillons
