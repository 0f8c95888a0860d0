/*
 * Runs the number reader on plain texts and the editor on scripted keys with a real Screen. The
 * editor is judged by the text and quit flag it returns, the keys it leaves unread and the cells
 * it has drawn.
 */
#include "entry/line_editor.h"

#include <gtest/gtest.h>

#include "testing/scripted_keyboard.h"

namespace quillons {
namespace {

struct ValueCase {
  const char* text;
  float value;
};

TEST(FieldValue, ReadsLeadingDigitsWithOnePoint) {
  const ValueCase cases[] = {{"2400", 2400},
                             {"2.5G", 2.5f},
                             {"30m", 30},
                             {"1.2.3", 1.2f},
                             {".5", 0.5f},
                             {"", 0},
                             {".", 0},
                             {"G", 0},
                             {"M", 0},
                             {"0.0", 0},
                             {"12345", 12345},
                             {"2.50g", 2.5f},
                             {"1000000", 1000000}};
  // Exact comparison works because the expected values are rounded to float too.
  for (const ValueCase& c : cases) EXPECT_EQ(fieldValue(c.text), c.value) << c.text;
}

struct EditCase {
  const char* keys;
  int maxLength;
  SuffixMode mode;
  const char* text;
  bool quit;
  // A key left over shows that the edit stopped at the right key and did not read on.
  std::size_t keysLeft;
};

// The blanks in the scripts only part the keys: "1234567 9" fills seven cells and leaves one key,
// the 9. Text typed before Q is kept, as "1q9" shows.
TEST(EditField, EndsOnEnterSuffixQuitOrAFullField) {
  const EditCase cases[] = {
      {"12<ret>9", 7, SuffixMode::Frequency, "12", false, 1},
      {"2.5g9", 7, SuffixMode::Frequency, "2.5g", false, 1},
      {"30M9", 5, SuffixMode::Length, "30M", false, 1},
      {"1234567 9", 7, SuffixMode::Frequency, "1234567", false, 1},
      {"3 9", 1, SuffixMode::None, "3", false, 1},
      {"1q9", 7, SuffixMode::Frequency, "1", true, 1},
      {"Q", 1, SuffixMode::None, "", true, 0},
      {"g m<ret>", 1, SuffixMode::None, "", false, 0},
      {"m 5<ret>", 7, SuffixMode::Frequency, "5", false, 0},
      {"1<bs><bs>2<ret>", 5, SuffixMode::Length, "2", false, 0},
      {"..1.<ret>", 5, SuffixMode::Length, "..1.", false,
       0},  // the field takes points; its value reads them
  };
  for (const EditCase& c : cases) {
    // Each case gets a new screen and keyboard, so no cursor state or unread key carries over.
    Screen screen;
    ScriptedKeyboard keyboard(c.keys);
    UnwatchedDisplay display;
    const FieldEdit edit = editField({screen, keyboard, display}, 4, 57, c.maxLength, c.mode);
    EXPECT_EQ(edit.text, c.text) << c.keys;
    EXPECT_EQ(edit.quit, c.quit) << c.keys;
    EXPECT_EQ(keyboard.keysLeft(), c.keysLeft) << c.keys;
    EXPECT_FALSE(screen.cursor().visible) << c.keys;
  }
}

TEST(EditField, DrawsOnlyInItsFieldAndTheUnderline) {
  Screen screen;
  // Colours unlike the 7 on 0 of untouched cells, so that a blank the editor wrote can be told
  // from one it left alone.
  screen.setColours(14, 5);
  ScriptedKeyboard keyboard("123<bs><ret>");
  UnwatchedDisplay display;
  editField({screen, keyboard, display}, 4, 32, 5, SuffixMode::Length);
  // The field starts in column 32, after 31 blanks; 31 + 2 + 47 makes the full 80.
  EXPECT_EQ(screen.row(4), std::string(31, ' ') + "12" + std::string(47, ' '));
  EXPECT_EQ(screen.row(5), std::string(31, ' ') + "-----" + std::string(44, ' '));
  EXPECT_EQ(screen.cell(4, 33), (Cell{'2', 14, 5, false}));
  EXPECT_EQ(screen.cell(4, 34), (Cell{' ', 14, 5, false}));  // where the 3 was taken back
  EXPECT_EQ(screen.cell(4, 35), (Cell{' ', 7, 0, false}));
  for (int row : {1, 2, 3, 6, 25}) EXPECT_EQ(screen.row(row), std::string(80, ' ')) << row;
}

}  // namespace
}  // namespace quillons
