#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace quillons {

// Which letter, besides ENTER and a full field, ends an edit and stays in the text.
enum class SuffixMode { None, Frequency /* G or g */, Length /* M or m */ };

struct FieldEdit {
  std::string text;
  bool quit = false;  // Q or q ended the edit
};

// Edits one field of maxLength cells from (row, firstColumn): digits and "." are taken, Backspace
// takes back, Q quits, every other key is ignored. Draws a dashed underline on the row below, shows
// the cursor while editing and hides it at the end, all in the colours current on the call.
FieldEdit editField(Console console, int row, int firstColumn, int maxLength, SuffixMode mode);

// The value of a field: its leading digits with at most one point ("2.5G" 2.5, "1.2.3" 1.2);
// 0 when there are none.
float fieldValue(std::string_view text);

}  // namespace quillons
