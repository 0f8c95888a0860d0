/*
 * Runs the pager against a scripted keyboard and an in-memory screen, then reads back the rows,
 * prompt and colours. A script that runs out raises ScriptExhausted, which freezes the screen at
 * the page last drawn, while a normal return shows that a key left the pager. The row splitter is
 * tested on its own with literal text, and the file tests use a temporary folder.
 */
#include "console/screen_pager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "testing/scripted_keyboard.h"

namespace quillons {
namespace {

// The first page of 60 rows ends at row 24, and 24 * 100 / 60 is 40.
const std::string morePrompt40 =
    " README.DOC -- More -- (40%)   Space: next page   B: back   Q: quit";
const std::string endPrompt = " README.DOC -- End --   Space: back to QUILLONS   B: page before";

std::vector<std::string> numberedRows(int count) {
  std::vector<std::string> rows;
  for (int n = 1; n <= count; ++n) rows.push_back("line " + std::to_string(n));
  return rows;
}

std::string trimmed(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 is 0, so the whole string is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The pager on the in-memory screen; it stops where the key script runs out, or leaves.
struct PagerRun {
  // The colours 15 on 1 differ from those the pager draws with, so a test can tell whether they
  // were put back.
  explicit PagerRun(std::string_view keys) : keyboard(keys) { screen.setColours(15, 1); }
  void page(const std::vector<std::string>& rows) {
    try {
      pageRows({screen, keyboard, display}, rows, "README.DOC");
      // Reached only if pageRows returns; a script that runs out skips it and left stays false.
      left = true;
    } catch (const ScriptExhausted&) {
    }
  }
  Screen screen;
  ScriptedKeyboard keyboard;
  UnwatchedDisplay display;
  bool left = false;
};

std::unique_ptr<PagerRun> paging(int rowCount, std::string_view keys) {
  auto run = std::make_unique<PagerRun>(keys);
  run->page(numberedRows(rowCount));
  return run;
}

TEST(ScreenPager, FirstPageShowsTwentyFourRowsAndThePromptBelow) {
  auto run = paging(60, "");
  ASSERT_FALSE(run->left);
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(trimmed(run->screen.row(row)), "line " + std::to_string(row));
  }
  EXPECT_EQ(trimmed(run->screen.row(25)), morePrompt40);
  EXPECT_EQ(run->screen.cell(1, 1), (Cell{'l', 7, 0, false}));
  EXPECT_EQ(run->screen.cell(25, 80), (Cell{' ', 0, 7, false}));  // the prompt row is reversed
}

TEST(ScreenPager, SpaceAndPgDnGoAPageForwardAndTheLastPageIsFull) {
  auto second = paging(60, "<space>");
  EXPECT_EQ(trimmed(second->screen.row(1)), "line 25");
  EXPECT_EQ(trimmed(second->screen.row(24)), "line 48");
  // The second page ends at row 48 of 60, which is 80%.
  EXPECT_TRUE(second->screen.row(25).starts_with(" README.DOC -- More -- (80%)"));

  auto last = paging(60, "<space> <pgdn>");
  ASSERT_FALSE(last->left);
  EXPECT_EQ(trimmed(last->screen.row(1)), "line 37");
  EXPECT_EQ(trimmed(last->screen.row(24)), "line 60");
  EXPECT_EQ(trimmed(last->screen.row(25)), endPrompt);
}

TEST(ScreenPager, EveryForwardKeyLeavesOnceTheEndIsShown) {
  for (const char* key : {"<space>", "<pgdn>", "<ret>", "<down>"}) {
    SCOPED_TRACE(key);
    // The two spaces bring the end onto the screen, and the key under test is the first one
    // pressed there.
    auto run = paging(60, std::string("<space> <space> ") + key);
    EXPECT_TRUE(run->left);
    EXPECT_EQ(run->screen.foreground(), 15);  // the colours are given back
    EXPECT_EQ(run->screen.background(), 1);
  }
}

TEST(ScreenPager, EnterAndDownGoOneRow) {
  auto run = paging(60, "<ret> <down>");
  EXPECT_EQ(trimmed(run->screen.row(1)), "line 3");
  EXPECT_EQ(trimmed(run->screen.row(24)), "line 26");
  // One row at a time reaches the end too, and the next leaves.
  std::string keys;
  // From top 0, 36 single steps reach the last top row of 60 rows, 60 - 24.
  for (int n = 0; n < 36; ++n) keys += "<down> ";
  auto atEnd = paging(60, keys);
  EXPECT_FALSE(atEnd->left);
  EXPECT_EQ(trimmed(atEnd->screen.row(25)), endPrompt);
  EXPECT_TRUE(paging(60, keys + "<ret>")->left);
}

TEST(ScreenPager, BackKeysGoToThePageOrRowBeforeAndStopAtTheTop) {
  // Two spaces put top at 36 and b takes 24 off, leaving 12. In the next check a further page back
  // from 12 stops at 0.
  EXPECT_EQ(trimmed(paging(60, "<space> <space> b")->screen.row(1)), "line 13");
  EXPECT_EQ(trimmed(paging(60, "<space> <space> B <pgup>")->screen.row(1)), "line 1");
  EXPECT_EQ(trimmed(paging(60, "b <pgup> <up>")->screen.row(1)), "line 1");
  EXPECT_EQ(trimmed(paging(60, "<ret> <ret> <up>")->screen.row(1)), "line 2");
  // Back from the end shows the More prompt again, and a forward key no longer leaves.
  auto back = paging(60, "<space> <space> b <space>");
  EXPECT_FALSE(back->left);
  EXPECT_EQ(trimmed(back->screen.row(1)), "line 37");
}

TEST(ScreenPager, QuitKeysLeaveFromAnyPage) {
  for (const char* key : {"q", "Q", "<esc>", "<c-c>"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(paging(60, key)->left);
    EXPECT_TRUE(paging(60, std::string("<space> ") + key)->left);
  }
}

TEST(ScreenPager, OtherKeysChangeNothing) {
  auto untouched = paging(60, "");
  auto run = paging(60, "x 1 <f1> <left> <right> <home> <end> <tab> <bs> <c-z>");
  ASSERT_FALSE(run->left);
  // An empty script queue shows that the keys were really read, so the unchanged screen is not
  // just a pager that stopped early.
  EXPECT_EQ(run->keyboard.keysLeft(), 0u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(run->screen.row(row), untouched->screen.row(row));
}

TEST(ScreenPager, ShortOrEmptyTextEndsOnItsFirstPage) {
  auto run = paging(3, "");
  EXPECT_EQ(trimmed(run->screen.row(3)), "line 3");
  EXPECT_EQ(trimmed(run->screen.row(4)), "");
  EXPECT_EQ(trimmed(run->screen.row(25)), endPrompt);
  EXPECT_TRUE(paging(3, "<space>")->left);
  // With 24 rows the end is on the first page and a space leaves. With 25 the last top row is 1,
  // so the same key moves down one row instead.
  EXPECT_TRUE(paging(24, "<space>")->left);  // exactly one page
  EXPECT_FALSE(paging(25, "<space>")->left);

  auto empty = paging(0, "");
  EXPECT_EQ(trimmed(empty->screen.row(1)), "");
  EXPECT_EQ(trimmed(empty->screen.row(25)), endPrompt);
  // With no rows at all the pager still draws its prompt and waits for a key before it leaves.
  EXPECT_TRUE(paging(0, "<ret>")->left);
}

TEST(ScreenRows, SplitLinesAtTheirEndsAndWrapAtEightyColumns) {
  EXPECT_EQ(screenRows(""), std::vector<std::string>{});
  EXPECT_EQ(screenRows("one\ntwo"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(screenRows("one\r\ntwo\r\n"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(screenRows("\n\nthree\n"), (std::vector<std::string>{"", "", "three"}));
  const std::string eighty(80, 'x');
  // The line end after a full row closes that row and adds no empty one.
  EXPECT_EQ(screenRows(eighty + "\n"), std::vector<std::string>{eighty});
  EXPECT_EQ(screenRows(eighty + "y\n"), (std::vector<std::string>{eighty, "y"}));
  EXPECT_EQ(screenRows(eighty + eighty), (std::vector<std::string>{eighty, eighty}));
}

TEST(ScreenRows, ExpandTabsToEveryEighthColumn) {
  EXPECT_EQ(screenRows("a\tb\n"), std::vector<std::string>{"a       b"});
  EXPECT_EQ(screenRows("\t\tc"), std::vector<std::string>{std::string(16, ' ') + "c"});
  // A tab at a tab stop is still a whole tab: after 8 characters it adds 8 blanks.
  EXPECT_EQ(screenRows("12345678\tx"), std::vector<std::string>{"12345678        x"});
  // Only one column is left after 79 characters, so the tab shrinks to one blank and y starts the
  // next row.
  EXPECT_EQ(screenRows(std::string(79, 'x') + "\ty"),
            (std::vector<std::string>{std::string(79, 'x') + " ", "y"}));
}

TEST(ScreenRows, ShowUtf8InTheCodePageAndEverythingElseAsQuestionMarks) {
  // é and the frame character ─ are in code page 437; € is not.
  EXPECT_EQ(screenRows("caf\xC3\xA9 \xE2\x94\x80"), std::vector<std::string>{"caf\x82 \xC4"});
  EXPECT_EQ(screenRows("5 \xE2\x82\xAC"), std::vector<std::string>{"5 ?"});
  // Control characters, a lone CR, DEL and bytes that are not UTF-8 are one "?" each.
  EXPECT_EQ(screenRows("a\x01\x1b[1m\rb\x7f\fc"), std::vector<std::string>{"a??[1m?b??c"});
  // The byte 0xC3 needs a continuation byte, so it fails alone and the bracket after it survives.
  // The five marks that follow are 0xC0, 0x80 and the three bytes of an encoded surrogate.
  // Splitting the expected literal keeps out the sequence that older C++ reads as a trigraph.
  EXPECT_EQ(screenRows("\xFF\xC3(\xC0\x80\xED\xA0\x80z"), std::vector<std::string>{"??"
                                                                                   "(?????z"});
  // A three-byte character cut off after two bytes gives one mark for each byte present.
  EXPECT_EQ(screenRows("end \xE2\x94"), std::vector<std::string>{"end ??"});
}

class ScreenPagerFile : public testing::Test {
 protected:
  void SetUp() override {
    // The random number in the name keeps runs at the same time out of each other's folder, which
    // TearDown deletes with its contents.
    folder_ = std::filesystem::temp_directory_path() /
              ("screen_pager_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(ScreenPagerFile, ShowsTheFileUnderItsName) {
  const auto file = folder_ / "README.DOC";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the pager opens the file.
  std::ofstream(file) << "LATEST INFORMATION\r\n\r\nsecond\tpart\r\n";
  Screen screen;
  ScriptedKeyboard keyboard("<space>");
  UnwatchedDisplay display;
  ScreenPager({screen, keyboard, display}).show(file.string());
  EXPECT_EQ(keyboard.keysLeft(), 0u);
  EXPECT_EQ(trimmed(screen.row(1)), "LATEST INFORMATION");
  // The tab after the six letters of the first word fills columns 7 and 8.
  EXPECT_EQ(trimmed(screen.row(3)), "second  part");
  EXPECT_EQ(trimmed(screen.row(25)), endPrompt);
}

TEST_F(ScreenPagerFile, AFileThatCannotBeReadSaysSoAndWaitsForAKey) {
  // The second path is the folder itself, which exists but is not a regular file.
  for (const auto& missing : {folder_ / "README.DOC", folder_}) {
    Screen screen;
    ScriptedKeyboard keyboard("");
    UnwatchedDisplay display;
    // With an empty script the exception comes from the first wait for a key, so the message page
    // has been drawn and is being held for the user.
    EXPECT_THROW(ScreenPager({screen, keyboard, display}).show(missing.string()), ScriptExhausted);
    const std::string name = missing.filename().string();
    EXPECT_EQ(trimmed(screen.row(1)), name + ": the file cannot be read.");
    EXPECT_TRUE(screen.row(25).starts_with(" " + name + " -- End --"));
  }
}

}  // namespace
}  // namespace quillons
