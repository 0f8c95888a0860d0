#pragma once

#include <string>
#include <string_view>

namespace quillons {

// What a result row shows for a cable used above its rated frequency: 51 characters.
inline constexpr std::string_view tooHighMessage =
    "FREQUENCY TOO HIGH                                 ";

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
