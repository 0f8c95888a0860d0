/*
 * Takes the program from its arguments to the menu in a fixed order: a usage request ends it at
 * once, otherwise the colours come first, because the title and a catalogue error are drawn in
 * them, and the catalogue is read only after the title has been presented.
 */
#include "app/start_up.h"

#include "app/colour_arguments.h"
#include "app/command_line.h"
#include "app/title_screen.h"
#include "app/usage_screen.h"
#include "base/text_services.h"
#include "catalogue/load_catalogue.h"

namespace quillons {

Step startUp(App& app) {
  Screen& screen = app.console.screen;
  if (commandLineRequest(app.arguments) == CommandLineRequest::Usage) {
    showUsage(screen);
    app.end = ProgramEnd{.exitStatus = 0, .leaveScreen = true, .errorReport = ""};
    return Step::End;
  }
  app.colours = parseColourArguments(commandLineText(app.arguments));
  showTitleScreen(screen, app.colours);
  app.texts = makeFixedTexts();
  setNormalColours(screen, app.colours);
  app.console.display.present();  // the loading notice stands on the terminal while it loads
  LoadedCatalogue loaded = loadCatalogue(app.catalogueItems);
  app.catalogue = std::move(loaded.catalogue);
  // The error replaces the title, but the prompt and the menu still follow.
  if (!loaded.sentinelFound) showCatalogueError(screen);

  screen.locate(17, 29);
  // Foreground 31 is 15 plus 16 for blinking.
  screen.setColours(31, 4, 1);
  screen.writeText(" Press ENTER to continue ");
  setNormalColours(screen, app.colours);
  app.console.keyboard.waitForEnter();
  return Step::Menu;
}

}  // namespace quillons
