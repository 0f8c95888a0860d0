/*
 * Pins the exact wording and line breaks at two window sizes, then checks the wrapping rules over
 * a range of widths down to a single column.
 */
#include "platform/size_notice.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

using Lines = std::vector<std::string>;

TEST(SizeNotice, SaysTheSizeNeededTheSizeThereIsAndHowToEnd) {
  EXPECT_EQ(sizeNotice(80, 24),
            (Lines{"QUILL_EX needs a terminal of at least 80 x 25; this one is 80 x 24.",
                   "Make the window larger to go on, or press Q to end the program."}));
}

TEST(SizeNotice, BreaksBetweenWordsToFitANarrowWindow) {
  const Lines lines = sizeNotice(30, 10);
  EXPECT_EQ(lines,
            (Lines{"QUILL_EX needs a terminal of", "at least 80 x 25; this one is", "30 x 10.",
                   "Make the window larger to go", "on, or press Q to end the", "program."}));
}

TEST(SizeNotice, FitsEveryWidthAndKeepsEveryCharacter) {
  // Widths around the edges: QUILL_EX has 8 characters, so 7 cuts it and 8 just holds it; at 66
  // the first sentence is exactly 66 characters long and fits on one line.
  for (int columns : {1, 2, 7, 8, 9, 19, 40, 66, 67, 79, 200}) {
    std::string joined;
    for (const std::string& line : sizeNotice(columns, 3)) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << columns << ": " << line;
      EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << columns;
      joined += line;
    }
    std::string expected = "QUILL_EX needs a terminal of at least 80 x 25; this one is " +
                           std::to_string(columns) +
                           " x 3.Make the window larger to go on, or press Q to end the program.";
    // A break between words swallows a blank and a cut inside a word adds none, so only the other
    // characters can be compared.
    std::erase(expected, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, expected) << columns;
  }
}

}  // namespace
}  // namespace quillons
