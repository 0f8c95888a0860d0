#pragma once

#include "console/colour_scheme.h"
#include "console/screen.h"

namespace quillons {

// The usage screen for "/?", in the colours of program start; the cursor ends on row 23.
void showUsage(Screen& screen);

// The title screen with its blinking loading notice; the cursor is hidden from here on.
void showTitleScreen(Screen& screen, const ColourScheme& scheme);

}  // namespace quillons
