/*
 * Runs terminalRefusal against the terminal database of the machine running the tests, so the
 * types named here must be installed there. The cases follow its checks in order: a missing name,
 * an unknown one, then one that cannot place the cursor.
 */
#include "platform/terminal_check.h"

#include <gtest/gtest.h>

namespace quillons {
namespace {

TEST(TerminalRefusal, AcceptsTerminalsThatCanPlaceTheCursor) {
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux", "vt220"}) {
    EXPECT_EQ(terminalRefusal(term), std::nullopt) << term;
  }
}

TEST(TerminalRefusal, RefusesADumbTerminalSayingWhatIsNeeded) {
  EXPECT_EQ(terminalRefusal("dumb"),
            "TERM=dumb cannot place the cursor; QUILL_EX needs a terminal that can place the "
            "cursor anywhere on its screen, such as TERM=xterm-256color");
}

TEST(TerminalRefusal, RefusesAnUnknownOrMissingTerminalType) {
  EXPECT_EQ(terminalRefusal("nonexistent-term"),
            "TERM=nonexistent-term is not in the terminal database; QUILL_EX needs a terminal "
            "that can place the cursor anywhere on its screen, such as TERM=xterm-256color");
  // The first 17 characters are the reason with its semicolon and blank, and nullptr and "" must
  // give the same one.
  EXPECT_EQ(terminalRefusal(nullptr)->substr(0, 17), "TERM is not set; ");
  EXPECT_EQ(terminalRefusal("")->substr(0, 17), "TERM is not set; ");
}

TEST(TerminalRefusal, ShowsControlCharactersOfTheNameEscaped) {
  // The hex escape ends at the bracket, which is no hex digit.
  const std::optional<std::string> refusal = terminalRefusal("x\x1b[2J\ny");
  ASSERT_TRUE(refusal);
  EXPECT_TRUE(refusal->starts_with("TERM=x\\x1b[2J\\x0ay is not in")) << *refusal;
  EXPECT_EQ(refusal->find('\x1b'), std::string::npos);
  EXPECT_EQ(refusal->find('\n'), std::string::npos);
}

}  // namespace
}  // namespace quillons
