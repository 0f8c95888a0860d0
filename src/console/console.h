#pragma once

#include "console/keyboard.h"
#include "console/screen.h"

namespace quillons {

// The screen the program draws on and the keyboard it reads: a real terminal, or in tests the
// in-memory screen with a scripted keyboard.
struct Console {
  Screen& screen;
  Keyboard& keyboard;
};

}  // namespace quillons
