/*
 * Pins the widths and contents of the shared texts, so that an edit to a literal that shifts a
 * column shows up here.
 */
#include "base/fixed_texts.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

TEST(FixedTexts, HaveTheirLengthsAndContents) {
  const FixedTexts texts = makeFixedTexts();
  EXPECT_EQ(texts.singleBlank, " ");
  EXPECT_EQ(texts.boxBlankLine, std::string(58, ' '));
  EXPECT_EQ(texts.screenBlankLine, std::string(80, ' '));
  EXPECT_EQ(texts.doubleRule, " " + std::string(77, '='));
  EXPECT_EQ(texts.singleRule, " " + std::string(77, '-'));
  // Dashes and gaps together: 3+10+4+13+5+11+3+13+3+10 = 75.
  EXPECT_EQ(texts.insertionLossColumnUnderline.size(), 75u);
  EXPECT_EQ(texts.attenuationColumnUnderline.size(), 77u);
  EXPECT_EQ(texts.insertionLossColumnUnderline.substr(0, 17), "   ----------    ");
  EXPECT_TRUE(texts.attenuationColumnUnderline.ends_with("-----------            ----------"));
  // 18 characters of message and 33 blanks.
  EXPECT_EQ(texts.tooHighText.size(), 51u);
  EXPECT_TRUE(texts.tooHighText.starts_with("FREQUENCY TOO HIGH "));
}

}  // namespace
}  // namespace quillons
