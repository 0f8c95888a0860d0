/*
 * Draws the main menu and turns one key into the next step. The menu is drawn once per call, and
 * keys that choose nothing leave it untouched. For the two calculations the mode is stored in the
 * app before the step is returned, because both lead to the same JobEntry step and differ only by
 * that mode.
 */
#include "app/main_menu.h"

#include <string>
#include <string_view>

#include "base/notices.h"
#include "base/version.h"
#include "console/screen_writing.h"

namespace quillons {
namespace {

void drawMenu(App& app) {
  Screen& screen = app.console.screen;
  setNormalColours(screen, app.colours);
  screen.clearScreen();
  // Written one row lower than it is seen: the line end after the last line, on row 24,
  // scrolls the whole menu up by one.
  writeLineAt(screen, 6, 48, "tm");
  screen.locate(7, 33, 0);
  screen.writeText("Z A R I R U Z E");
  screen.lineEnd();
  writeLineAt(screen, 10, 26, "TAVRIN Coaxial Cable Assembly");
  writeLineAt(screen, 11, 28, "Insertion Loss Calculator");
  writeLineAt(screen, 14, 27, "1) (R)ead Instructions");
  writeLineAt(screen, 15, 27, "2) Calculate (I)nsertion Loss");
  writeLineAt(screen, 16, 27, "3) Calculate (A)ttenuation");
  writeLineAt(screen, 17, 27, "4) (Q)uit");
  screen.locate(19, 34);
  screen.setColours(15, 4);
  screen.writeText(" Press Choice ");
  // The normal colours return before the line end, so 15 on 4 stays confined to the label.
  setNormalColours(screen, app.colours);
  screen.lineEnd();
  writeLineAt(screen, 21, 34, " Version " + std::string(programVersion) + " ");
  writeLineAt(screen, 23, 1, notices::menuLegal);
  writeLineAt(screen, 24, 13, notices::trademark);
}

}  // namespace

Step runMainMenu(App& app) {
  drawMenu(app);
  for (;;) {
    const std::string key = app.console.keyboard.nextKey();
    // Only one-character keys can choose. This also keeps key[0] valid for an empty string and
    // stops a longer key text from matching by its first letter.
    if (key.size() != 1) continue;
    switch (key[0]) {
      case 'R':
      case 'r':
      // 0 is accepted like 1, though the menu does not list it.
      case '0':
      case '1':
        return Step::Instructions;
      case 'I':
      case 'i':
      case '2':
        app.mode = CalcMode::InsertionLossMode;
        return Step::JobEntry;
      case 'A':
      case 'a':
      case '3':
        app.mode = CalcMode::AttenuationMode;
        return Step::JobEntry;
      case 'Q':
      case 'q':
      case '4':
        return Step::Farewell;
      default:
        break;
    }
  }
}

}  // namespace quillons
