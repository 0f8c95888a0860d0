#pragma once

#include <string>

namespace quillons {

// The rules the page's fields and lists show before a value is read, as one JSON object from their
// one home, so that the page's scripts type none of them: the program's version, the frequency
// range in MHz (lowest, highest), the number of connectors, the longest length in each unit, the
// sweep's point limit, the cables of each mode and group by their first and last number, and the
// groups as the attenuation table marks them (each a name and its first and last cable).
std::string pageRulesJson();

}  // namespace quillons
