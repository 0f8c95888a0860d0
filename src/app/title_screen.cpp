/*
 * Draws the title at fixed places and, after a failed load, the error that replaces it. Both
 * finish with a line end, so the cursor waits at the start of the next row, 23 or 2, for text
 * written without a place of its own.
 */
#include "app/title_screen.h"

#include <string>

#include "base/notices.h"
#include "base/version.h"
#include "console/screen_writing.h"

namespace quillons {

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
  writeLineAt(screen, 15, 35, "Version " + std::string(programVersion));

  screen.locate(17, 29);
  // Foreground 16 is colour 0 plus 16 for blinking: blinking black on red.
  screen.setColours(16, 4, 1);
  screen.writeText(" Loading. Please Wait... ");
  // Without this the trademark lines below would blink on red too.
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
