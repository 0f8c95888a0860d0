/*
 * Keeps the text screen in memory and decides where a character lands, when a line wraps and when
 * the rows scroll. Characters arrive through putChar, which stores a cell in the current colours
 * and moves the cursor. A wrap is held back as pastEnd until another character comes, and both
 * wraps and line ends go through nextLine.
 */
#include "console/screen.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/errors.h"

namespace quillons {
namespace {

void requireRange(int value, int low, int high) {
  if (value < low || value > high) throw ProgramFault(errors::illegalFunctionCall);
}

}  // namespace

// Splits the stored colours into what a cell can show: foreground 31 becomes 15 with blink,
// background 12 becomes 4.
Cell Screen::blank() const {
  return Cell{' ', static_cast<std::uint8_t>(foreground_ % 16),
              static_cast<std::uint8_t>(background_ % 8), foreground_ >= 16};
}

void Screen::nextLine() {
  cursor_.pastEnd = false;
  cursor_.column = 1;
  if (cursor_.row < scrollBottom) {
    ++cursor_.row;
    return;
  }
  // A new line from row 24, or from row 25, scrolls rows 1-24; row 25 stays where it is.
  std::copy(cells_.begin() + columnCount, cells_.begin() + scrollBottom * columnCount,
            cells_.begin());
  // The freed row takes the colours current now, not those of the text that scrolled away.
  std::fill_n(cells_.begin() + (scrollBottom - 1) * columnCount, columnCount, blank());
  cursor_.row = scrollBottom;
}

void Screen::putChar(unsigned char c) {
  if (cursor_.pastEnd) nextLine();
  Cell written = blank();
  written.character = c;
  cells_[index(cursor_.row, cursor_.column)] = written;
  if (cursor_.column == columnCount) {
    cursor_.pastEnd = true;
  } else {
    ++cursor_.column;
  }
}

void Screen::lineEnd() {
  nextLine();
}

void Screen::clearScreen() {
  cells_.fill(blank());
  cursor_.row = 1;
  cursor_.column = 1;
  cursor_.pastEnd = false;
}

void Screen::setColours(int foreground, int background) {
  requireRange(foreground, 0, 31);
  requireRange(background, 0, 15);
  foreground_ = foreground;
  background_ = background;
}

void Screen::setColours(int foreground, int background, int border) {
  // With the border checked first, a fault leaves the three colours as they were.
  requireRange(border, 0, 15);
  setColours(foreground, background);
  border_ = border;
}

void Screen::locate(std::optional<int> row, std::optional<int> column, std::optional<int> visible,
                    std::optional<int> firstScanLine, std::optional<int> lastScanLine) {
  // The checks come before the first assignment, so one bad argument leaves the whole cursor
  // unchanged.
  if (row) requireRange(*row, 1, rowCount);
  if (column) requireRange(*column, 1, columnCount);
  if (visible) requireRange(*visible, 0, 1);
  if (firstScanLine) requireRange(*firstScanLine, 0, 31);
  if (lastScanLine) requireRange(*lastScanLine, 0, 31);

  // Naming either coordinate cancels a pending wrap; changing just the visibility or scan lines
  // keeps it.
  if (row || column) {
    cursor_.pastEnd = false;
    if (row) cursor_.row = *row;
    if (column) cursor_.column = *column;
  }
  if (visible) cursor_.visible = *visible == 1;
  if (firstScanLine) cursor_.firstScanLine = *firstScanLine;
  if (lastScanLine) cursor_.lastScanLine = *lastScanLine;
}

std::string Screen::row(int n) const {
  std::string text;
  for (int c = 1; c <= columnCount; ++c) text += utf8Of(cell(n, c).character);
  return text;
}

}  // namespace quillons
