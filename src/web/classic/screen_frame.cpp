/*
 * Copies the screen into a frame of packed numbers, row by row from the top left, then adds the
 * cursor and the border colour. The cell at row and column, both counted from 1, lands at index
 * (row - 1) * columnCount + column - 1.
 */
#include "web/classic/screen_frame.h"

#include "base/code_page.h"

namespace quillons {

ScreenFrame frameOf(const Screen& screen) {
  ScreenFrame frame;
  std::size_t index = 0;
  for (int row = 1; row <= Screen::rowCount; ++row) {
    for (int column = 1; column <= Screen::columnCount; ++column) {
      const Cell& cell = screen.cell(row, column);
      // The masks keep each colour inside its own bits: a background of 12 is packed as 4 and
      // cannot spill into blink.
      frame.cells[index++] = static_cast<std::uint32_t>(unicodeOf(cell.character)) |
                             static_cast<std::uint32_t>(cell.foreground & 15) << foregroundShift |
                             static_cast<std::uint32_t>(cell.background & 7) << backgroundShift |
                             static_cast<std::uint32_t>(cell.blink ? 1 : 0) << blinkShift;
    }
  }
  const Cursor& cursor = screen.cursor();
  frame.cursorRow = cursor.row;
  frame.cursorColumn = cursor.column;
  frame.cursorVisible = cursor.visible;
  frame.firstScanLine = cursor.firstScanLine;
  frame.lastScanLine = cursor.lastScanLine;
  frame.border = screen.borderColour();
  return frame;
}

}  // namespace quillons
