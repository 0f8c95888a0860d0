// The classic view of the page: the same program as quill_ex, with the page as its screen,
// keyboard, pager and printer. The page passes the address's colours (or "/?") as the arguments.
#include <emscripten.h>

#include <exception>
#include <string>
#include <vector>

#include "app/app.h"
#include "web/classic/classic_layout.h"
#include "web/classic/page_console.h"
#include "web/classic/page_printer_port.h"

namespace {

using namespace quillons;

// What the view's script must agree on with the program (classicLayoutJson), handed over at the
// start so that the script types none of it.
EM_JS(void, pageLayout, (const char* json), { Module.classic.rules(UTF8ToString(json)); });

EM_JS(void, pagePrinterConditionName, (char* buffer, int size),
      { stringToUTF8(Module.classic.printerCondition(), buffer, size); });

EM_JS(void, pagePrinted, (const char* bytes, int length),
      { Module.classic.printed(HEAPU8.slice(bytes, bytes + length)); });

EM_JS(void, pageEnded, (int exitStatus, const char* report),
      { Module.classic.ended(exitStatus, UTF8ToString(report)); });

PrinterCondition pageCondition() {
  char name[16] = {};
  pagePrinterConditionName(name, sizeof name);
  return printerConditionNamed(name).value_or(PrinterCondition::Ready);
}

}  // namespace

int main(int argc, char** argv) {
  pageLayout(classicLayoutJson().c_str());
  Screen screen;
  PageDisplay display(screen);
  PageKeyboard keyboard(display);
  PagePrinterPort port(pageCondition, [](std::string_view bytes) {
    pagePrinted(bytes.data(), static_cast<int>(bytes.size()));
  });
  Printer printer(port);
  PagePager pager(display);
  App app({screen, keyboard, display}, printer, pager, {argv + 1, argv + argc});
  try {
    const ProgramEnd end = runProgram(app);
    display.show();  // the last screen stays standing
    pageEnded(end.exitStatus, end.errorReport.c_str());
    return end.exitStatus;
  } catch (const std::exception& error) {
    display.show();
    pageEnded(1, error.what());
    return 1;
  }
}
