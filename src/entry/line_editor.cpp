/*
 * Edits a field key by key and, separately, turns its text into a number. The text is the editor's
 * only record of progress: its length gives both the cursor cell and the room left.
 */
#include "entry/line_editor.h"

#include <cstdlib>

#include "console/keyboard.h"

namespace quillons {
namespace {

bool isSuffix(const std::string& key, SuffixMode mode) {
  switch (mode) {
    case SuffixMode::Frequency:
      return key == "G" || key == "g";
    case SuffixMode::Length:
      return key == "M" || key == "m";
    case SuffixMode::None:
      break;
  }
  return false;
}

bool isNumberCharacter(const std::string& key) {
  return key.size() == 1 && (key[0] == '.' || (key[0] >= '0' && key[0] <= '9'));
}

}  // namespace

FieldEdit editField(Console console, int row, int firstColumn, int maxLength, SuffixMode mode) {
  Screen& screen = console.screen;
  screen.locate(row + 1, firstColumn, 1, 7, 1);
  screen.writeText(std::string(static_cast<std::size_t>(maxLength), '-'));

  FieldEdit edit;
  for (;;) {
    screen.locate(row, firstColumn + static_cast<int>(edit.text.size()));
    const std::string key = console.keyboard.nextKey();
    if (key == keys::enter) break;
    if (key == keys::backspace) {
      if (edit.text.empty()) continue;
      edit.text.pop_back();
      screen.locate(row, firstColumn + static_cast<int>(edit.text.size()));
      screen.writeText(" ");
      continue;
    }
    // A suffix needs no digit before it: "G" alone ends the edit and has the value 0.
    if (isSuffix(key, mode)) {
      edit.text += key;
      screen.writeText(key);
      break;
    }
    if (key == "Q" || key == "q") {
      edit.quit = true;
      break;
    }
    if (isNumberCharacter(key) && static_cast<int>(edit.text.size()) < maxLength) {
      edit.text += key;
      screen.writeText(key);
      // A full field ends without ENTER, so a one-cell field is answered by a single key.
      if (static_cast<int>(edit.text.size()) == maxLength) break;
    }
  }
  screen.locate(std::nullopt, std::nullopt, 0);
  return edit;
}

float fieldValue(std::string_view text) {
  std::string number;
  bool point = false;
  for (char c : text) {
    // A second point fails this test, then counts as a non-digit below and ends the number.
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      break;
    }
    number += c;
  }
  // strtod finds no number in "" or "." and gives 0.
  return static_cast<float>(std::strtod(number.c_str(), nullptr));
}

}  // namespace quillons
