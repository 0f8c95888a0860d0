/*
 * Clears the screen, writes the farewell and records a clean end.
 */
#include "app/farewell.h"

namespace quillons {

Step sayFarewell(App& app) {
  Screen& screen = app.console.screen;
  // Set before clearing, so that the cleared screen takes these colours.
  screen.setColours(7, 0);
  screen.clearScreen();
  screen.writeText("Thank you for using Ostrel Corporation products.");
  screen.lineEnd();
  app.end = ProgramEnd{.exitStatus = 0, .leaveScreen = true, .errorReport = ""};
  return Step::End;
}

}  // namespace quillons
