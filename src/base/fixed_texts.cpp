/*
 * Builds the shared texts once, at their full widths; a rule is a blank and 77 characters, two
 * short of a screen row.
 */
#include "base/fixed_texts.h"

namespace quillons {

FixedTexts makeFixedTexts() {
  // Designated initialisers must keep the order in which the struct declares its fields.
  return FixedTexts{
      .singleBlank = " ",
      .boxBlankLine = std::string(58, ' '),
      .screenBlankLine = std::string(80, ' '),
      .doubleRule = " " + std::string(77, '='),
      .singleRule = " " + std::string(77, '-'),
      .insertionLossColumnUnderline =
          "   ----------    -------------     -----------   -------------   ----------",
      .attenuationColumnUnderline =
          "   ----------         -------------         -----------            ----------",
      .tooHighText = std::string(tooHighMessage),
  };
}

}  // namespace quillons
