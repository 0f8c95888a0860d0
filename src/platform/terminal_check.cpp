#include "platform/terminal_check.h"

#include <curses.h>
#include <fmt/format.h>
#include <term.h>
#include <unistd.h>

namespace quillons {
namespace {

constexpr const char* needed =
    "QUILL_EX needs a terminal that can place the cursor anywhere on its screen, such as "
    "TERM=xterm-256color";

// The value as typed, with anything that the terminal would obey instead of show escaped.
std::string shown(const std::string& value) {
  std::string text;
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    text += byte >= 0x20 && byte < 0x7f ? std::string(1, c) : fmt::format("\\x{:02x}", byte);
  }
  return text;
}

bool canPlaceTheCursor() {
  const char* move = tigetstr(const_cast<char*>("cup"));
  const bool hardcopy = tigetflag(const_cast<char*>("hc")) > 0;
  return move != nullptr && move != reinterpret_cast<const char*>(-1) && !hardcopy;
}

}  // namespace

std::optional<std::string> terminalRefusal(const char* term) {
  const std::string name = term != nullptr ? term : "";
  if (name.empty()) return fmt::format("TERM is not set; {}", needed);
  // With a status to fill in, the library reports a terminal it cannot use instead of printing
  // its own message and ending the program.
  int status = 0;
  if (setupterm(name.c_str(), STDOUT_FILENO, &status) != OK || status != 1) {
    return fmt::format("TERM={} is not in the terminal database; {}", shown(name), needed);
  }
  const bool usable = canPlaceTheCursor();
  del_curterm(cur_term);
  if (!usable) return fmt::format("TERM={} cannot place the cursor; {}", shown(name), needed);
  return std::nullopt;
}

}  // namespace quillons
