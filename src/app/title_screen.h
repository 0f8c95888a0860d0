#pragma once

#include "console/colour_scheme.h"
#include "console/screen.h"

namespace quillons {

// The title screen with its blinking loading notice; the cursor is hidden from here on.
void showTitleScreen(Screen& screen, const ColourScheme& scheme);

// A catalogue that did not end with its sentinel: "ERROR READING DATA" on a cleared screen, in the
// current colours.
void showCatalogueError(Screen& screen);

}  // namespace quillons
