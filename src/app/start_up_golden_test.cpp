/*
 * Plays the start sequence against whole expected screens. A GoldenSession takes arguments,
 * scripted keys and catalogue data, runs until the program ends or the keys run out, and is then
 * asked for cells, cursor and end state. The two title texts differ only in row 17, where the
 * prompt replaces the loading notice. Tests of bad data change a copy of the catalogue items just
 * before the last one: one item too many fails the sentinel, one too few runs out of data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/title_screen.h"
#include "testing/golden_session.h"
#include "testing/recording_port.h"

namespace quillons {
namespace {

// The line break right after the opening parenthesis is no screen row: "Enter" stands on row 1.
// Screen rows are 80 cells wide, so blanks after the last character of a line do not count in the
// comparison.
constexpr const char* usageScreen = R"(
Enter foreground & background colors with the following format:

QUILL_EX SF SB BF BB               where SF = Normal screen foreground (text)
                                         SB = Normal screen background
                                         BF = Box screen foreground (text)
                                         BB = Box screen background

Replace each parameter with a two digit number between 00 and 15
(ie: QUILL_EX 15 01 14 05)

                         Color Table

Black .................. 00      Dark gray .............. 08
Blue  .................. 01      Light blue ............. 09
Green .................. 02      Light green ............ 10
Cyan ................... 03      Light cyan ............. 11
Red .................... 04      Light red .............. 12
Magenta ................ 05      Light magenta .......... 13
Brown .................. 06      Yellow ................. 14
White .................. 07      Bright white ........... 15

If any parameters are left out, default settings will be used.
)";

// A session that stops at the prompt has already overwritten the notice, so this text is compared
// with a title drawn on its own or with a frame kept at present().
const std::string titleWhileLoading = withVersion(R"(



                      V E V A V E   C O R P O R A T I O N

                                   Presents:

                                               tm
                                Z A R I R U Z E


                         TAVRIN Coaxial Cable Assembly
                           Insertion Loss Calculator

                                  Version @VERSION@

                             Loading. Please Wait...


            TAVRIN is a registered trademark of Ostrel Corporation.
 A work of fiction: Ostrel Corporation and its cable figures are invented.
                              All rights reserved.
)");

const std::string titleAtPrompt = withVersion(R"(



                      V E V A V E   C O R P O R A T I O N

                                   Presents:

                                               tm
                                Z A R I R U Z E


                         TAVRIN Coaxial Cable Assembly
                           Insertion Loss Calculator

                                  Version @VERSION@

                             Press ENTER to continue


            TAVRIN is a registered trademark of Ostrel Corporation.
 A work of fiction: Ostrel Corporation and its cable figures are invented.
                              All rights reserved.
)");

// The 22 usage lines each finish with a line end, which takes the cursor from row 1 to row 23,
// column 1.
TEST(StartUpGolden, UsageScreenEndsTheProgramWithTheCursorOnRow23) {
  for (const char* asked : {"/?", "--help", "-h"}) {
    SCOPED_TRACE(asked);
    GoldenSession session({asked});
    session.run();
    ASSERT_TRUE(session.ended());
    EXPECT_TRUE(screenMatches(session.screen, usageScreen));
    EXPECT_EQ(session.screen.cursor().row, 23);
    EXPECT_EQ(session.screen.cursor().column, 1);
    EXPECT_EQ(session.screen.cell(1, 1), (Cell{'E', 7, 0, false}));
    EXPECT_EQ(session.end().exitStatus, 0);
    EXPECT_TRUE(session.end().leaveScreen);
  }
}

// A trailing blank or a second argument keeps "/?" from being a usage request, while blanks in
// front of it are skipped.
TEST(StartUpGolden, UsageIsAskedForOnlyByExactlySlashQuestionMark) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/? "}, std::vector<std::string>{"/?", "15"}}) {
    GoldenSession session(arguments);
    session.run();
    EXPECT_FALSE(session.ended());  // at the ENTER prompt, with the default colours
    EXPECT_TRUE(screenMatches(session.screen, titleAtPrompt));
    // This cell is the T of TAVRIN; background 1 shows that "/?" read as colour text left the
    // default in place.
    EXPECT_EQ(session.screen.cell(12, 26).background, 1);
  }
  GoldenSession leadingBlanks({"  /?"});
  leadingBlanks.run();
  EXPECT_TRUE(leadingBlanks.ended());
}

TEST(StartUpGolden, TitleScreenWhileTheCatalogueLoads) {
  Screen screen;
  showTitleScreen(screen, ColourScheme{});
  EXPECT_TRUE(screenMatches(screen, titleWhileLoading));
  // The notice begins and ends with a blank, so columns 29 and 53 are its coloured edges and
  // column 54 is the first cell back in normal colours.
  EXPECT_EQ(screen.cell(17, 29), (Cell{' ', 0, 4, true}));  // blinking black on red
  EXPECT_EQ(screen.cell(17, 53), (Cell{' ', 0, 4, true}));
  EXPECT_EQ(screen.cell(17, 54), (Cell{' ', 15, 1, false}));
  EXPECT_EQ(screen.cell(4, 23), (Cell{'V', 15, 1, false}));
  EXPECT_EQ(screen.cell(25, 1), (Cell{' ', 15, 1, false}));
  EXPECT_EQ(screen.borderColour(), 1);
  EXPECT_FALSE(screen.cursor().visible);
}

TEST(StartUpGolden, PromptCoversTheLoadingNoticeExactly) {
  GoldenSession session;
  session.run();
  ASSERT_FALSE(session.ended());
  EXPECT_TRUE(screenMatches(session.screen, titleAtPrompt));
  // The notice and the prompt are both 25 characters long. A shorter prompt would leave cells at
  // the end with the notice's foreground 0 instead of 15.
  for (int column = 29; column <= 53; ++column) {
    EXPECT_EQ(session.screen.cell(17, column).foreground, 15) << column;
    EXPECT_EQ(session.screen.cell(17, column).background, 4) << column;
    EXPECT_TRUE(session.screen.cell(17, column).blink) << column;
  }
  EXPECT_FALSE(session.screen.cell(17, 54).blink);
  EXPECT_FALSE(session.screen.cursor().visible);
  EXPECT_EQ(session.screen.foreground(), 15);  // normal colours current while waiting
  EXPECT_EQ(session.screen.background(), 1);
}

// The title takes the first pair, 7 on 0. The prompt's background 4 is fixed in startUp, and the
// border stays 1 although the background given is 0.
TEST(StartUpGolden, CommandLineColoursColourTheTitle) {
  GoldenSession session({"07", "00", "15", "04"});
  session.run();
  EXPECT_EQ(session.screen.cell(12, 26), (Cell{'T', 7, 0, false}));
  EXPECT_EQ(session.screen.cell(17, 29).background, 4);
  EXPECT_EQ(session.screen.borderColour(), 1);
}

TEST(StartUpGolden, KeysOtherThanEnterChangeNothingAtThePrompt) {
  GoldenSession session({}, "x Q 2 <esc> <up> <f1> <bs> <space> <c-c>");
  session.run();
  ASSERT_FALSE(session.ended());
  // No keys left means that each one was read and passed over, so the unchanged screen is not just
  // a script that was never used.
  EXPECT_EQ(session.keyboard.keysLeft(), 0u);
  EXPECT_TRUE(screenMatches(session.screen, titleAtPrompt));
}

TEST(StartUpGolden, FailedSentinelShowsTheMessageAndStillPrompts) {
  std::vector<CatalogueItem> data(catalogueData().begin(), catalogueData().end());
  // The extra item stands where the sentinel is expected, so the check fails, but no read runs out
  // of data and the program goes on.
  data.insert(data.end() - 1, CatalogueItem("A FOURTH MESSAGE"));
  GoldenSession session({}, "", data);
  session.run();
  ASSERT_FALSE(session.ended());
  EXPECT_TRUE(screenMatches(session.screen, R"(
ERROR READING DATA















                             Press ENTER to continue
)"));
  EXPECT_EQ(session.screen.cell(1, 1), (Cell{'E', 15, 1, false}));
  EXPECT_EQ(session.screen.cell(17, 29).background, 4);
}

// Keeps the screen as it was at each present().
class PresentingDisplay : public Display {
 public:
  explicit PresentingDisplay(const Screen& screen) : screen_(screen) {}
  // Stores a copy of the whole screen, so drawing done later does not alter a kept frame.
  void present() override { frames.push_back(screen_); }
  std::vector<Screen> frames;

 private:
  // A reference, to see the screen as it is at each present(); the screen must outlive the
  // display.
  const Screen& screen_;
};

TEST(StartUpGolden, LoadingNoticeIsOnTheTerminalBeforeTheCatalogueIsRead) {
  // A failed sentinel clears the title screen as loading ends, so a frame with the loading
  // notice was presented before the catalogue was read.
  std::vector<CatalogueItem> data(catalogueData().begin(), catalogueData().end());
  data.insert(data.end() - 1, CatalogueItem("A FOURTH MESSAGE"));
  Screen screen;
  ScriptedKeyboard keyboard;
  PresentingDisplay display(screen);
  RecordingPort port;
  Printer printer(port);
  RecordingPager pager;
  App app({screen, keyboard, display}, printer, pager, {}, data);
  // With no keys scripted, the wait for ENTER throws, and that is how this run stops.
  EXPECT_THROW(runProgram(app), ScriptExhausted);
  // The one frame comes from the present() ahead of loading; waiting at the prompt adds none here.
  ASSERT_EQ(display.frames.size(), 1u);
  EXPECT_TRUE(screenMatches(display.frames.front(), titleWhileLoading));
  EXPECT_EQ(display.frames.front().cell(17, 29), (Cell{' ', 0, 4, true}));
  EXPECT_EQ(screen.row(1).substr(0, 18), "ERROR READING DATA");
}

TEST(StartUpGolden, MissingItemTakesTheFatalPath) {
  std::vector<CatalogueItem> data(catalogueData().begin(), catalogueData().end());
  // With the item before the last one gone, the reads run past the end of the data. That is a
  // fault that ends the program, unlike a sentinel that does not match.
  data.erase(data.end() - 2);
  GoldenSession session({}, "x <ret>", data);
  session.run();
  ASSERT_TRUE(session.ended());
  // The message starts where the title screen left the cursor, on row 23; its second line end
  // on row 24 scrolls everything one row up.
  EXPECT_TRUE(session.screen.row(22).starts_with("There has been a fatal error with the printer "));
  EXPECT_EQ(session.screen.row(23), std::string(80, ' '));
  // Index 30 is column 31. The title wrote this line on row 22, and the scroll moved it to row 21.
  EXPECT_EQ(session.screen.row(21).substr(30, 20), "All rights reserved.");
  EXPECT_EQ(session.screen.cursor().row, 24);
  EXPECT_EQ(session.end().exitStatus, 1);
  EXPECT_EQ(session.end().errorReport, "quill_ex: Out of DATA (error 4)");
}

}  // namespace
}  // namespace quillons
