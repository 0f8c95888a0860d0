/*
 * Finds elements with regular expressions rather than an XML parser, collecting each matching
 * tag's attributes into a map.
 */
#include "testing/svg_elements.h"

#include <regex>

namespace quillons::testing_svg {

std::vector<std::map<std::string, std::string>> elements(const std::string& svg,
                                                         const std::string& tag,
                                                         const std::string& className) {
  std::vector<std::map<std::string, std::string>> found;
  // The blank required after the tag name keeps "line" from matching "linearGradient".
  const std::regex element("<" + tag + "\\s([^>]*)>");
  const std::regex attribute(R"re(([a-z0-9-]+)="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
       it != std::sregex_iterator(); ++it) {
    std::map<std::string, std::string> attributes;
    const std::string inside = (*it)[1];
    for (auto a = std::sregex_iterator(inside.begin(), inside.end(), attribute);
         a != std::sregex_iterator(); ++a)
      attributes[(*a)[1]] = (*a)[2];
    // The whole class text must match; a missing class reads as empty, so an empty className finds
    // elements without one.
    if (attributes["class"] == className) found.push_back(attributes);
  }
  return found;
}

}  // namespace quillons::testing_svg
