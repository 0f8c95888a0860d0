#include "app/start_up.h"

#include "app/colour_arguments.h"
#include "app/title_screen.h"
#include "catalogue/load_catalogue.h"
#include "console/text_services.h"

namespace quillons {

Step startUp(App& app) {
  Screen& screen = app.console.screen;
  const std::string text = commandLineText(app.arguments);
  if (text == "/?") {
    showUsage(screen);
    app.end = ProgramEnd{.exitStatus = 0, .leaveScreen = true, .errorReport = ""};
    return Step::End;
  }
  app.colours = parseColourArguments(text);
  showTitleScreen(screen, app.colours);
  screen.setScreenMode();
  app.texts = makeFixedTexts();
  setNormalColours(screen, app.colours);
  app.console.keyboard.present();  // the loading notice stands on the terminal while it loads
  app.catalogue = loadCatalogue(screen, app.catalogueItems);

  screen.locate(17, 29);
  screen.setColours(31, 4, 1);
  screen.writeText(" Press ENTER to continue ");
  setNormalColours(screen, app.colours);
  app.console.keyboard.waitForEnter();
  return Step::Menu;
}

}  // namespace quillons
