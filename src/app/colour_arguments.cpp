/*
 * Reads four colour numbers from fixed places in the command line and accepts them only together.
 * Each number must be in range, and each pair must differ both as typed and as shown. One bad
 * value brings back all four defaults.
 */
#include "app/colour_arguments.h"

#include "base/text_services.h"

namespace quillons {
namespace {

bool inRange(float value) {
  return value >= 0 && value <= 15;
}

// A background of 8-15 shows as 0-7, so 1 on 9 is blue on blue although the numbers differ.
bool looksEqual(float foreground, float background) {
  // Only the background is folded: .5 on 8 compares 0 with 0 and is refused.
  return colourNumber(foreground) == colourNumber(background) % 8;
}

}  // namespace

ColourScheme parseColourArguments(std::string_view text) {
  if (text.size() < 11) return ColourScheme{};
  // The characters between the numbers are skipped unread, so commas serve as well as blanks.
  const ColourScheme read{parseNumber(text.substr(0, 2)), parseNumber(text.substr(3, 2)),
                          parseNumber(text.substr(6, 2)), parseNumber(text.substr(9, 2))};
  const bool valid = inRange(read.normalForeground) && inRange(read.normalBackground) &&
                     inRange(read.boxForeground) && inRange(read.boxBackground) &&
                     read.normalForeground != read.normalBackground &&
                     read.boxForeground != read.boxBackground &&
                     !looksEqual(read.normalForeground, read.normalBackground) &&
                     !looksEqual(read.boxForeground, read.boxBackground);
  return valid ? read : ColourScheme{};
}

}  // namespace quillons
