#pragma once

#include <string_view>

#include "console/screen.h"

namespace quillons {

// Most screens are laid out by position: a text at a row and column, with or without a line end.
inline void writeAt(Screen& screen, int row, int column, std::string_view text) {
  screen.locate(row, column);
  screen.writeText(text);
}

inline void writeLineAt(Screen& screen, int row, int column, std::string_view text) {
  writeAt(screen, row, column, text);
  screen.lineEnd();
}

}  // namespace quillons
