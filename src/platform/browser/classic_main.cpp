// The classic view of the page: the same program as quill_ex, with the page as its screen,
// keyboard, pager and printer. The page passes the address's colours (or "/?") as the arguments.
#include <emscripten.h>
#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "app/app.h"
#include "console/keyboard.h"
#include "platform/browser/browser_keys.h"
#include "platform/browser/page_console.h"
#include "platform/browser/page_printer_port.h"
#include "platform/browser/screen_frame.h"

namespace {

using namespace quillons;

EM_JS(void, pageRules, (const char* json), { Module.classic.rules(UTF8ToString(json)); });

EM_JS(void, pagePrinterConditionName, (char* buffer, int size),
      { stringToUTF8(Module.classic.printerCondition(), buffer, size); });

EM_JS(void, pagePrinted, (const char* bytes, int length),
      { Module.classic.printed(HEAPU8.slice(bytes, bytes + length)); });

EM_JS(void, pageEnded, (int exitStatus, const char* report),
      { Module.classic.ended(exitStatus, UTF8ToString(report)); });

// What the page must know of the program to talk to it, from the program's own homes of it: the
// numbers of its keys, the layout of a frame's cells and the names of the printer's conditions.
std::string rulesJson() {
  std::string conditions;
  for (const std::string_view name : printerConditionNames())
    conditions += fmt::format(R"({}"{}")", conditions.empty() ? "" : ", ", name);
  return fmt::format(
      R"({{"keys": {{"scanKeyBase": {}, )"
      R"("characters": {{"enter": {}, "backspace": {}, "escape": {}, "tab": {}}}, )"
      R"("scanCodes": {{"up": {}, "down": {}, "left": {}, "right": {}, "home": {}, "end": {}, )"
      R"("pageUp": {}, "pageDown": {}, "insert": {}, "delete": {}, "f1": {}, "f10": {}}}}}, )"
      R"("frame": {{"foregroundShift": {}, "backgroundShift": {}, "blinkShift": {}}}, )"
      R"("printerConditions": [{}]}})",
      scanKeyBase, int{keys::enter[0]}, int{keys::backspace[0]}, int{keys::escape[0]}, int{'\t'},
      int{keys::up}, int{keys::down}, int{keys::left}, int{keys::right}, int{keys::home},
      int{keys::end}, int{keys::pageUp}, int{keys::pageDown}, int{keys::insert}, int{keys::del},
      int{keys::f1}, int{keys::f10}, foregroundShift, backgroundShift, blinkShift, conditions);
}

PrinterCondition pageCondition() {
  char name[16] = {};
  pagePrinterConditionName(name, sizeof name);
  return printerConditionNamed(name).value_or(PrinterCondition::Ready);
}

}  // namespace

int main(int argc, char** argv) {
  pageRules(rulesJson().c_str());
  Screen screen;
  PageKeyboard keyboard(screen);
  PagePrinterPort port(pageCondition, [](std::string_view bytes) {
    pagePrinted(bytes.data(), static_cast<int>(bytes.size()));
  });
  Printer printer(port);
  PagePager pager(keyboard);
  App app({screen, keyboard}, printer, pager, {argv + 1, argv + argc});
  try {
    const ProgramEnd end = runProgram(app);
    keyboard.show();  // the last screen stays standing
    pageEnded(end.exitStatus, end.errorReport.c_str());
    return end.exitStatus;
  } catch (const std::exception& error) {
    keyboard.show();
    pageEnded(1, error.what());
    return 1;
  }
}
