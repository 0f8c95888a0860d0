#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillons {

// What the readers of the user's JSON files need before and beside the parser.

// Where a byte of a text stands as an editor counts it: line 1, column 1 first, one column a
// character (a UTF-8 sequence is one).
struct TextPlace {
  std::size_t line = 1;
  std::size_t column = 1;
};
TextPlace placeOf(std::string_view text, std::size_t byte);
// "line 3, column 7".
std::string placeText(TextPlace place);

// The byte of the first bracket ([ or {, outside strings) that opens a value nested deeper than
// `deepest`, or nothing. A linear scan, so that no recursive parser, writer or destructor ever
// meets such a value.
std::optional<std::size_t> tooDeeplyNestedAt(std::string_view text, int deepest);

}  // namespace quillons
