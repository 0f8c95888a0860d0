/*
 * Runs scripted sessions through the menu, the instructions, the readme notice and the farewell,
 * and compares the screens they end on. The three full-screen texts pin the characters; colours
 * and the cursor are checked by cell. Each key string starts with <ret>, which passes the start-up
 * screen, so the next key is the menu's. Screens reached by several routes are compared with the
 * same text, which shows that every page redraws itself completely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/golden_session.h"

namespace quillons {
namespace {

// Rows are given as seen, one less than the menu code writes them: "tm" is written on row 6 and
// stands on row 5 here. @VERSION@ marks the place of the version, so the text need not change with
// it.
const std::string menuScreen = withVersion(R"(




                                               tm
                                Z A R I R U Z E


                         TAVRIN Coaxial Cable Assembly
                           Insertion Loss Calculator


                          1) (R)ead Instructions
                          2) Calculate (I)nsertion Loss
                          3) Calculate (A)ttenuation
                          4) (Q)uit

                                  Press Choice

                                  Version @VERSION@

   Fictional software: Ostrel Corporation and its TAVRIN cables are invented.
            TAVRIN is a registered trademark of Ostrel Corporation.
)");

// Unlike the menu this page does not scroll, so its rows are the ones the code writes, down to the
// prompt on row 24.
constexpr const char* instructionsScreen = R"(

                                 INSTRUCTIONS

  Follow the prompts and enter the frequency, connector #1 and connector #2
  (for insertion loss), and the cable assembly length. Based on this data,
  the program will calculate the total loss for most Ostrel coaxial cables.
  For insertion loss, this includes attenuation, connector loss and reflective
  loss. Finally, the program calculates the efficiency of the assembly. When
  done, you have the option to do another, print out the table or quit.

  Both attenuation and insertion loss results use nominal attenuation
  specifications in the calculations. Because insertion loss calculations
  include reflective losses, the use of premium low VSWR cable is assumed
  because it provides a guaranteed maximum VSWR.

  QUILLONS is a program designed to calculate the attenuation or insertion
  loss of most Ostrel TAVRIN coaxial cables. It is intended as a guide to aid
  the designer in comparing TAVRIN cables and their performance. If you
  require a guaranteed maximum loss, please contact Ostrel for assistance.

  For the latest information, either press "M" now to read the README.DOC file
  or type "README" and press ENTER at the DOS prompt.

                               (Q)uit  -  (M)ore
)";

constexpr const char* readmeNotice = R"(









                  Press CTRL+C anytime to return to QUILLONS.




                           Press RETURN to continue.
)";

TEST(MenuGolden, MenuAfterStartUpStandsOneRowHigherThanWritten) {
  auto s = runSession("<ret>");
  ASSERT_FALSE(s->ended());
  EXPECT_TRUE(screenMatches(s->screen, menuScreen));
  // The scroll blanked row 24 in the normal colours; row 25 was blanked by the clear.
  EXPECT_EQ(s->screen.cell(24, 1), (Cell{' ', 15, 1, false}));
  EXPECT_EQ(s->screen.cell(25, 80), (Cell{' ', 15, 1, false}));
  // The label has 14 characters with its two blanks, columns 34 to 47; the cell at 48 must already
  // be in the normal colours.
  EXPECT_EQ(s->screen.cell(18, 34), (Cell{' ', 15, 4, false}));  // " Press Choice " on red
  EXPECT_EQ(s->screen.cell(18, 47), (Cell{' ', 15, 4, false}));
  EXPECT_EQ(s->screen.cell(18, 48), (Cell{' ', 15, 1, false}));
  EXPECT_FALSE(s->screen.cursor().visible);
}

// Row 1 is enough to tell these screens apart, as each has its own heading there.
struct MenuKeyCase {
  const char* key;
  const char* rowOne;  // what the next screen shows on row 1
};

TEST(MenuGolden, EachChoiceKeyLeadsToItsScreen) {
  const MenuKeyCase cases[] = {
      {"2", "Ostrel TAVRIN Insertion Loss Calculator"},
      {"I", "Ostrel TAVRIN Insertion Loss Calculator"},
      {"i", "Ostrel TAVRIN Insertion Loss Calculator"},
      {"3", "Ostrel TAVRIN Attenuation Calculator"},
      {"A", "Ostrel TAVRIN Attenuation Calculator"},
      {"a", "Ostrel TAVRIN Attenuation Calculator"},
      {"4", "Thank you for using Ostrel Corporation products."},
      {"Q", "Thank you for using Ostrel Corporation products."},
      {"q", "Thank you for using Ostrel Corporation products."},
  };
  for (const MenuKeyCase& c : cases) {
    auto s = runSession(std::string("<ret> ") + c.key);
    std::string rowOne = s->screen.row(1);
    // The headings are centred, so the blanks on both sides are cut before comparing.
    rowOne.erase(0, rowOne.find_first_not_of(' '));
    rowOne.erase(rowOne.find_last_not_of(' ') + 1);
    EXPECT_EQ(rowOne, c.rowOne) << "key " << c.key;
  }
  // The instructions have an empty row 1, so these keys are checked against the whole page
  // instead.
  for (const char* key : {"1", "0", "R", "r"}) {
    EXPECT_TRUE(screenMatches(runSession(std::string("<ret> ") + key)->screen, instructionsScreen))
        << key;
  }
}

TEST(MenuGolden, OtherKeysChangeNothing) {
  // 5 and 9 are digits outside the choices, and the rest are keys with no meaning here.
  auto s = runSession("<ret> 5 9 X <ret> <esc> <up> <down> <f1> <f10> <bs> <space> <c-c> <del>");
  ASSERT_FALSE(s->ended());
  // With no keys left, all of them were really read by the menu; otherwise an unchanged screen
  // would prove nothing.
  EXPECT_EQ(s->keyboard.keysLeft(), 0u);
  EXPECT_TRUE(screenMatches(s->screen, menuScreen));
}

TEST(MenuGolden, ChoiceSetsTheCalculationModeEachTime) {
  // Each session picks one calculation, leaves it with q at the first field and picks the other.
  // The mode must follow the second choice, not stay at the first.
  auto s = runSession("<ret> 3 q 2");
  EXPECT_EQ(s->app.mode, CalcMode::InsertionLossMode);
  auto t = runSession("<ret> 2 q a");
  EXPECT_EQ(t->app.mode, CalcMode::AttenuationMode);
}

TEST(MenuGolden, InstructionsPageAndItsKeys) {
  auto s = runSession("<ret> r x 1 <esc> <up> <ret>");
  EXPECT_TRUE(screenMatches(s->screen, instructionsScreen));
  EXPECT_EQ(s->screen.cursor().row, 24);
  // The prompt starts at column 32 and is 17 characters long.
  EXPECT_EQ(s->screen.cursor().column, 49);  // after "(Q)uit  -  (M)ore", no line end
  EXPECT_TRUE(screenMatches(runSession("<ret> r Q")->screen, menuScreen));
  EXPECT_TRUE(screenMatches(runSession("<ret> 0 q")->screen, menuScreen));
}

TEST(MenuGolden, ReadmeNoticeWaitsForEnterOnly) {
  // q and <c-c> are swallowed too: the CTRL+C in the notice is about the pager, which has not been
  // started yet.
  auto s = runSession("<ret> r M x q <esc> <c-c>");
  EXPECT_TRUE(screenMatches(s->screen, readmeNotice));
  EXPECT_EQ(s->screen.cell(10, 19), (Cell{'P', 7, 0, false}));
  EXPECT_EQ(s->screen.cell(25, 80), (Cell{' ', 7, 0, false}));
  EXPECT_TRUE(s->pager.shown.empty());
}

TEST(MenuGolden, ReadmeRunsThePagerThenShowsTheInstructionsAgain) {
  auto s = runSession("<ret> r m <ret>");
  ASSERT_EQ(s->pager.shown.size(), 1u);
  // Only the end is compared, so a directory may stand before the name.
  EXPECT_TRUE(s->pager.shown[0].ends_with("README.DOC"));
  EXPECT_TRUE(screenMatches(s->screen, instructionsScreen));
  // The notice had switched to 7 on 0, so this cell shows that the instructions set the normal
  // colours again.
  EXPECT_EQ(s->screen.cell(2, 34), (Cell{'I', 15, 1, false}));
}

TEST(MenuGolden, FarewellOnACleanLightGreyScreenEndsWithStatusZero) {
  auto s = runSession("<ret> q");
  ASSERT_TRUE(s->ended());
  EXPECT_TRUE(screenMatches(s->screen, "Thank you for using Ostrel Corporation products.\n"));
  EXPECT_EQ(s->screen.cell(1, 1), (Cell{'T', 7, 0, false}));
  EXPECT_EQ(s->screen.cell(25, 80), (Cell{' ', 7, 0, false}));
  // A line end follows the text, leaving the cursor on the row below it.
  EXPECT_EQ(s->screen.cursor().row, 2);
  EXPECT_EQ(s->end().exitStatus, 0);
  // main hands leaveScreen to terminal.finish, and this is the flag for an ordinary farewell.
  EXPECT_TRUE(s->end().leaveScreen);
  EXPECT_TRUE(s->end().errorReport.empty());
}

TEST(MenuGolden, QuittingAJobRedrawsTheMenuNeverTheTitle) {
  // Quits once with digits already typed and once from an empty field; both must show the menu
  // without another <ret>.
  auto s = runSession("<ret> 2 24q");
  EXPECT_TRUE(screenMatches(s->screen, menuScreen));
  auto t = runSession("<ret> 3 q");
  EXPECT_TRUE(screenMatches(t->screen, menuScreen));
}

}  // namespace
}  // namespace quillons
