#include "web/classic/classic_layout.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "console/keyboard.h"
#include "console/screen.h"
#include "web/classic/browser_keys.h"
#include "web/classic/page_printer_port.h"
#include "web/classic/screen_frame.h"

namespace quillons {

std::string classicLayoutJson() {
  using Json = nlohmann::ordered_json;
  // F5 is left out on purpose: it reloads the page, as a browser user expects, and the program
  // has no use for it.
  Json scanCodes = {{"ArrowUp", keys::up},     {"ArrowDown", keys::down},
                    {"ArrowLeft", keys::left}, {"ArrowRight", keys::right},
                    {"Home", keys::home},      {"End", keys::end},
                    {"PageUp", keys::pageUp},  {"PageDown", keys::pageDown},
                    {"Insert", keys::insert},  {"Delete", keys::del}};
  for (int f = 1; f <= 10; ++f) {
    if (f != 5) scanCodes[fmt::format("F{}", f)] = keys::f1 + f - 1;
  }
  // The keys with a character of their own that a browser names by a word.
  const Json characters = {{"Enter", keys::enter[0]},
                           {"Backspace", keys::backspace[0]},
                           {"Escape", keys::escape[0]},
                           {"Tab", '\t'}};
  const Json cell = {{"characterMask", (1 << foregroundShift) - 1},
                     {"foregroundShift", foregroundShift},
                     {"foregroundMask", 15},
                     {"backgroundShift", backgroundShift},
                     {"backgroundMask", 7},
                     {"blinkShift", blinkShift}};
  return Json{{"rows", Screen::rowCount},
              {"columns", Screen::columnCount},
              {"scanKeyBase", scanKeyBase},
              {"characters", characters},
              {"scanCodes", std::move(scanCodes)},
              {"cell", cell},
              {"printerConditions", printerConditionNames()}}
      .dump();
}

}  // namespace quillons
