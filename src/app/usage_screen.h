#pragma once

#include "console/screen.h"

namespace quillons {

// The usage screen for "/?", in the colours of program start; the cursor ends on row 23.
void showUsage(Screen& screen);

}  // namespace quillons
