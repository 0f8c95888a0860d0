#pragma once

#include <initializer_list>
#include <string_view>

namespace quillons {

// What the screen and the printer have in common: text laid out by column, with the same rules for
// fitting text on a line, tabbing and writing numbers, so a line looks the same on either device.
class OutputDevice {
 public:
  static constexpr int lineWidth = 80;

  virtual ~OutputDevice() = default;

  // Writes the text from the current position; text that does not fit in the columns left on the
  // line starts on a new line, unless the position is already at column 1.
  void writeText(std::string_view text);
  virtual void lineEnd() = 0;
  // Writes blanks up to column n (reduced modulo 80, at least 1), ending the line first when the
  // position is already past it.
  void tabTo(int n);
  void writePlainNumber(float x);
  void writeFormatted(std::string_view pattern, std::initializer_list<float> values);

  // The column of the next character: 1-80, or 81 when a screen row has been written to its end.
  virtual int column() const = 0;

 protected:
  virtual void putChar(unsigned char c) = 0;
};

}  // namespace quillons
