#pragma once

#include <string>

#include "console/output_device.h"

namespace quillons {

// An output device that collects its lines as text, with the printer's 80-column rules, so that
// a table reads as the screen and the report lay it out.
class TextDevice : public OutputDevice {
 public:
  void lineEnd() override {
    text_ += '\n';
    column_ = 1;
  }
  int column() const override { return column_; }
  const std::string& text() const { return text_; }

 protected:
  void putChar(unsigned char c) override {
    text_ += static_cast<char>(c);
    if (column_ == lineWidth) {
      lineEnd();
    } else {
      ++column_;
    }
  }

 private:
  std::string text_;
  int column_ = 1;
};

}  // namespace quillons
