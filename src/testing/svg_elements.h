#pragma once

#include <map>
#include <string>
#include <vector>

namespace quillons::testing_svg {

// The attributes of every element of an SVG with this tag and class, in document order: enough of
// a reader for the charts the core writes, whose elements each stand on one tag.
std::vector<std::map<std::string, std::string>> elements(const std::string& svg,
                                                         const std::string& tag,
                                                         const std::string& className);

}  // namespace quillons::testing_svg
