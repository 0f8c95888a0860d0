/*
 * Pins down how key scripts are read and what a ScriptedKeyboard does when its keys run out. The
 * parser is tested on its own first, then the keyboard through polling, waiting for Enter and the
 * whenEmpty hook.
 */
#include "testing/scripted_keyboard.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

TEST(KeyScript, ReadsCharactersAndNamedKeys) {
  const auto keys = parseKeyScript("2 24<ret>\n<up><f1><f10><bs><space><c-c><lt>x<unlisted>");
  const std::deque<std::string> expected = {"2",
                                            "2",
                                            "4",
                                            "\r",
                                            std::string("\0H", 2),
                                            std::string("\0;", 2),
                                            std::string("\0D", 2),
                                            "\b",
                                            " ",
                                            "\x03",
                                            "<",
                                            "x",
                                            std::string("\0\xff", 2)};
  EXPECT_EQ(keys, expected);
}

TEST(KeyScript, RejectsUnknownNames) {
  EXPECT_THROW(parseKeyScript("<nope>"), std::invalid_argument);
  // An unclosed name fails with the same exception type as an unknown one.
  EXPECT_THROW(parseKeyScript("<ret"), std::invalid_argument);
}

TEST(ScriptedKeyboard, PollsEmptyAndStopsTheRunWhenKeysRunOut) {
  ScriptedKeyboard keyboard("a");
  EXPECT_EQ(keyboard.pollKey(), "a");
  EXPECT_EQ(keyboard.pollKey(), "");
  // Unlike pollKey, which returns an empty text, nextKey throws on an empty queue.
  EXPECT_THROW(keyboard.nextKey(), ScriptExhausted);
}

TEST(ScriptedKeyboard, WaitForEnterDropsOtherKeys) {
  ScriptedKeyboard keyboard("x <up> <esc> <ret> y");
  keyboard.waitForEnter();
  // Everything up to and including Enter is consumed, so only "y" is left.
  EXPECT_EQ(keyboard.keysLeft(), 1u);
  EXPECT_EQ(keyboard.nextKey(), "y");
}

TEST(ScriptedKeyboard, AskedForAKeyWhenEmptyTheTestCanTypeMoreOrLetTheRunStop) {
  ScriptedKeyboard keyboard("a");
  int asked = 0;
  keyboard.whenEmpty = [&] {
    // Types only on the first call; the second leaves the queue empty, so nextKey throws.
    if (++asked == 1) keyboard.type("b c");
  };
  EXPECT_EQ(keyboard.nextKey(), "a");
  EXPECT_EQ(asked, 0);  // not while the script still has keys
  EXPECT_EQ(keyboard.nextKey(), "b");
  EXPECT_EQ(keyboard.nextKey(), "c");
  EXPECT_EQ(asked, 1);
  EXPECT_THROW(keyboard.nextKey(), ScriptExhausted);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace quillons
