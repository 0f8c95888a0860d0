#include "catalogue/user_json.h"

#include <fmt/format.h>

#include "base/input_limits.h"
#include "base/json_text.h"

namespace quillons {

UserJson readUserJson(std::string_view text) {
  UserJson read;
  if (text.size() > largestFileBytes) {
    read.problem = fileTooLargeProblem();
  } else if (const auto deep = tooDeeplyNestedAt(text, deepestJsonNesting)) {
    read.problem = fmt::format("nested deeper than {} levels at {}", deepestJsonNesting,
                               placeText(placeOf(text, *deep)));
  } else {
    try {
      read.document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
      // The parser counts the byte it stopped at from 1; the message names the place alone, as
      // the parser's own words would quote the text.
      const std::size_t byte = error.byte == 0 ? 0 : error.byte - 1;
      read.problem = "not readable as JSON at " + placeText(placeOf(text, byte));
    } catch (const nlohmann::json::out_of_range&) {
      // The parser says nothing of where: a number such as 1e400.
      read.problem = "holds a number too large to be read (beyond 1.8e308)";
    }
  }
  return read;
}

}  // namespace quillons
