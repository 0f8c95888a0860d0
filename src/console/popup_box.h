#pragma once

#include "console/colour_scheme.h"
#include "console/screen.h"

namespace quillons {

enum class PopupStyle {
  AlertStyle,  // black on red, whatever the colour scheme
  InfoStyle,   // the box colours of the scheme
};

// Draws a framed box over the screen: rows top to top+4, columns 10-69, blank inside, with a black
// shadow on column 70 and on row top+5. Leaves the style's text colours current.
void drawPopupBox(Screen& screen, int top, PopupStyle style, const ColourScheme& scheme);

}  // namespace quillons
