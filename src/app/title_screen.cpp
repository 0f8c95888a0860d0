#include "app/title_screen.h"

#include <array>
#include <string_view>

#include "base/notices.h"
#include "console/screen_writing.h"

namespace quillons {
namespace {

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
  screen.setColours(7, 0);
  screen.clearScreen();
  for (std::string_view line : usageLines) {
    screen.writeText(line);
    screen.lineEnd();
  }
}

void showTitleScreen(Screen& screen, const ColourScheme& scheme) {
  setNormalColours(screen, scheme);
  screen.clearScreen();
  screen.locate(4, 23, 0);
  screen.writeText("V E V A V E   C O R P O R A T I O N");
  screen.lineEnd();
  writeLineAt(screen, 6, 36, "Presents:");
  writeLineAt(screen, 8, 48, "tm");
  writeLineAt(screen, 9, 33, "Z A R I R U Z E");
  writeLineAt(screen, 12, 26, "TAVRIN Coaxial Cable Assembly");
  writeLineAt(screen, 13, 28, "Insertion Loss Calculator");
  writeLineAt(screen, 15, 35, "Version 2.10");

  screen.locate(17, 29);
  screen.setColours(16, 4, 1);
  screen.writeText(" Loading. Please Wait... ");
  setNormalColours(screen, scheme);

  writeLineAt(screen, 20, 13, "TAVRIN is a registered trademark of Ostrel Corporation.");
  writeLineAt(screen, 21, 1,
              " A work of fiction: Ostrel Corporation and its cable figures are invented.");
  screen.tabTo(31);
  screen.writeText("All rights reserved.");
  screen.lineEnd();
}

void showCatalogueError(Screen& screen) {
  screen.clearScreen();
  screen.writeText("ERROR READING DATA");
  screen.lineEnd();
}

}  // namespace quillons
