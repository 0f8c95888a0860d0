#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quillons {

// The document of a JSON file the user gave, or the one problem that refuses it whole, in words
// that follow the file's name: larger than largestFileBytes, nested deeper than
// deepestJsonNesting (with the line and column of the bracket), not JSON (with the line and
// column where it stops being JSON), or holding a number beyond a double. Nothing recursive is
// built from a refused text.
struct UserJson {
  nlohmann::json document;
  std::string problem;  // empty for a document that was read
};
UserJson readUserJson(std::string_view text);

}  // namespace quillons
