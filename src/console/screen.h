#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/output_device.h"

namespace quillons {

struct Cell {
  unsigned char character = ' ';  // code page 437
  std::uint8_t foreground = 7;    // 0-15
  std::uint8_t background = 0;    // 0-7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

struct Cursor {
  int row = 1;
  int column = 1;
  bool pastEnd = false;  // a character was written in column 80; the next one goes to a new line
  bool visible = true;
  int firstScanLine = 6;
  int lastScanLine = 7;
};

// The 80 x 25 colour text screen as a plain value: cells, cursor and colours, and every rule that
// decides where text lands. Rows 1-24 scroll; row 25 is reached only by locate and never moves.
class Screen : public OutputDevice {
 public:
  static constexpr int rowCount = 25;
  static constexpr int columnCount = 80;
  static constexpr int scrollBottom = 24;

  void lineEnd() override;
  int column() const override { return cursor_.pastEnd ? columnCount + 1 : cursor_.column; }

  void clearScreen();
  // fg 0-31 (16-31 blink), bg 0-15 (8-15 shown as 0-7), border 0-15; others raise a fault.
  void setColours(int foreground, int background);
  void setColours(int foreground, int background, int border);
  // A value left out keeps the current one. visible is 0 or 1; the scan lines are 0-31.
  void locate(std::optional<int> row, std::optional<int> column = std::nullopt,
              std::optional<int> visible = std::nullopt,
              std::optional<int> firstScanLine = std::nullopt,
              std::optional<int> lastScanLine = std::nullopt);

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  // Row n (1-25) as UTF-8 text, all 80 characters.
  std::string row(int n) const;
  const Cursor& cursor() const { return cursor_; }
  int borderColour() const { return border_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

 protected:
  void putChar(unsigned char c) override;

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * columnCount + (column - 1));
  }
  Cell blank() const;
  void nextLine();

  std::array<Cell, rowCount * columnCount> cells_{};
  Cursor cursor_;
  int foreground_ = 7;
  int background_ = 0;
  int border_ = 0;
};

}  // namespace quillons
