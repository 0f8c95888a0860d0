#pragma once

#include <array>
#include <cstdint>

#include "console/screen.h"

namespace quillons {

// One presented frame as the page draws it. Each cell is one number: the Unicode code point of its
// character in bits 0-20, the foreground in bits 21-24, the background in bits 25-27 and blink in
// bit 28, so the page needs no code page table of its own.
struct ScreenFrame {
  std::array<std::uint32_t, Screen::rowCount * Screen::columnCount> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = true;
  int firstScanLine = 6;
  int lastScanLine = 7;
  int border = 0;
};

inline constexpr int foregroundShift = 21;
inline constexpr int backgroundShift = 25;
inline constexpr int blinkShift = 28;

ScreenFrame frameOf(const Screen& screen);

}  // namespace quillons
