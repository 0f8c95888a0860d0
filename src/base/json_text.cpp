/*
 * Turns a byte offset in JSON text into the line and column shown to a user, and finds in one
 * pass, without recursion, the first bracket that opens too deep a level.
 */
#include "base/json_text.h"

#include <fmt/format.h>

namespace quillons {

TextPlace placeOf(std::string_view text, std::size_t byte) {
  TextPlace place;
  // An offset past the end is clamped and gives the place just after the last character.
  const std::size_t end = byte < text.size() ? byte : text.size();
  for (std::size_t i = 0; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++place.line;
      place.column = 1;
    } else if ((c & 0xc0) != 0x80) {  // a continuation byte belongs to the character before
      ++place.column;
    }
  }
  return place;
}

std::string placeText(TextPlace place) {
  return fmt::format("line {}, column {}", place.line, place.column);
}

std::optional<std::size_t> tooDeeplyNestedAt(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character, a quote among them, stays in the string
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A closer with no opener leaves the depth at 0, so it cannot buy extra levels for later
      // brackets.
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace quillons
