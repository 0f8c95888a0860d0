/*
 * Draws an empty framed box five rows high, with a shadow one column wide on its right and one row
 * deep below. Colours are set before each piece because they apply to the text written next.
 */
#include "console/popup_box.h"

#include <string>

namespace quillons {
namespace {

constexpr int left = 10;
constexpr int innerWidth = 58;

void setFrameColours(Screen& screen, PopupStyle style, const ColourScheme& scheme) {
  if (style == PopupStyle::AlertStyle) {
    screen.setColours(0, 4);
  } else {
    setBoxColours(screen, scheme);
  }
}

void setShadowColours(Screen& screen, PopupStyle style) {
  screen.setColours(style == PopupStyle::AlertStyle ? 0 : 14, 0);
}

}  // namespace

void drawPopupBox(Screen& screen, int top, PopupStyle style, const ColourScheme& scheme) {
  const std::string line(innerWidth, '\xC4');
  screen.locate(top, left);
  setFrameColours(screen, style, scheme);
  screen.writeText("\xDA" + line + "\xBF");
  screen.lineEnd();
  for (int row = top + 1; row <= top + 3; ++row) {
    screen.locate(row, left);
    setFrameColours(screen, style, scheme);
    screen.writeText("\xB3" + std::string(innerWidth, ' ') + "\xB3");
    setShadowColours(screen, style);
    screen.writeText(" ");
    screen.lineEnd();
  }
  screen.locate(top + 4, left);
  setFrameColours(screen, style, scheme);
  screen.writeText("\xC0" + line + "\xD9");
  setShadowColours(screen, style);
  screen.writeText(" ");
  screen.lineEnd();
  screen.locate(top + 5, left + 1);
  setShadowColours(screen, style);
  // The frame covers columns 10 to 69, so 60 blanks from column 11 end at column 70, below the
  // side shadow.
  screen.writeText(std::string(innerWidth + 2, ' '));
  // Leaves the frame's colours set for whatever is written next.
  setFrameColours(screen, style, scheme);
}

}  // namespace quillons
