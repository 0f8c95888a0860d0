#pragma once

#include "console/display.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace quillons {

// The screen the program draws on, the keyboard it reads and the display where the screen is
// seen: a real terminal, the page, or in tests the in-memory screen with a scripted keyboard.
struct Console {
  Screen& screen;
  Keyboard& keyboard;
  Display& display;
};

}  // namespace quillons
