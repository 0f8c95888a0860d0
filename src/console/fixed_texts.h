#pragma once

#include <string>

namespace quillons {

// Blank fillers, rules and column underlines shared by the entry screen, the results screens and
// the printed report.
struct FixedTexts {
  std::string singleBlank;
  std::string boxBlankLine;     // the inner width of a box
  std::string screenBlankLine;  // a whole screen row
  std::string doubleRule;
  std::string singleRule;
  std::string insertionLossColumnUnderline;
  std::string attenuationColumnUnderline;
  std::string tooHighText;
};

FixedTexts makeFixedTexts();

}  // namespace quillons
