#include "platform/terminal_mapping.h"

#include <curses.h>

#include <array>

#include "base/code_page.h"
#include "console/keyboard.h"

namespace quillons {

int ansiColour(int pcColour) {
  static constexpr std::array<int, 8> ansiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};
  return ansiOfPc[static_cast<std::size_t>(pcColour & 7)] + (pcColour & 8);
}

std::optional<std::string> programKey(int status, unsigned int key) {
  if (status == KEY_CODE_YES) {
    switch (key) {
      case KEY_ENTER:
        return keys::enter;
      case KEY_BACKSPACE:
        return keys::backspace;
      case KEY_UP:
        return keys::scan(keys::up);
      case KEY_DOWN:
        return keys::scan(keys::down);
      case KEY_LEFT:
        return keys::scan(keys::left);
      case KEY_RIGHT:
        return keys::scan(keys::right);
      case KEY_HOME:
        return keys::scan(keys::home);
      case KEY_END:
        return keys::scan(keys::end);
      case KEY_PPAGE:
        return keys::scan(keys::pageUp);
      case KEY_NPAGE:
        return keys::scan(keys::pageDown);
      case KEY_IC:
        return keys::scan(keys::insert);
      case KEY_DC:
        return keys::scan(keys::del);
      default:
        break;
    }
    if (key >= static_cast<unsigned>(KEY_F(1)) && key <= static_cast<unsigned>(KEY_F(10))) {
      return keys::scan(static_cast<unsigned char>(keys::f1 + (key - KEY_F(1))));
    }
    return std::nullopt;
  }
  if (status != OK) return std::nullopt;
  if (key == '\r' || key == '\n') return keys::enter;
  if (key == 127 || key == '\b') return keys::backspace;
  if (key < 128) return std::string(1, static_cast<char>(key));
  if (auto cp437 = cp437Of(static_cast<char32_t>(key)))
    return std::string(1, static_cast<char>(*cp437));
  return std::nullopt;
}

}  // namespace quillons
