/*
 * Checks what the results screens write and what they leave alone, by filling the screen with '#'
 * before each drawing. No keys are scripted, so a drawing test runs until the prompt asks for a
 * key and ScriptExhausted ends it with the finished screen in place.
 */
#include "results/results_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/load_catalogue.h"
#include "testing/scripted_keyboard.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

struct ResultsFixture : testing::Test {
  ResultsFixture() {
    job = makeJob(catalogue, 6000, 100);
    for (int row = 1; row <= 25; ++row) {
      screen.locate(row, 1);
      screen.writeText(std::string(row == 25 ? 79 : 80, '#'));  // no wrap, so nothing scrolls
    }
  }

  // The context refers to the fixture's own job and colours, so it must not outlive the fixture.
  ResultsContext context(CalcMode mode) {
    return {{screen, keyboard, display}, colours, texts, catalogue, mode, job};
  }

  Screen screen;
  ScriptedKeyboard keyboard;
  UnwatchedDisplay display;
  ColourScheme colours;
  FixedTexts texts = makeFixedTexts();
  const Catalogue& catalogue = builtInCatalogue();
  JobSpec job;
};

TEST_F(ResultsFixture, RedrawWritesOverTheScreenWithoutClearingIt) {
  ResultsPage page = ResultsPage::First;
  // The exception is expected: it shows that the whole page was drawn and the prompt reached.
  EXPECT_THROW(redrawResults(context(CalcMode::AttenuationMode), page), ScriptExhausted);
  EXPECT_EQ(screen.row(2), std::string(80, '#'));  // a row with no text keeps what it showed
  EXPECT_EQ(screen.row(1).substr(50), std::string(30, '#'));  // past "Attenuation Calculator"
  EXPECT_EQ(screen.row(1).substr(0, 28),
            std::string(28, ' '));             // tabbing blanks the cells it passes
  EXPECT_EQ(screen.row(24).substr(78), "##");  // past the 78-character rule
  EXPECT_EQ(screen.row(13).substr(0, 3), "   ");
  EXPECT_EQ(screen.row(13).substr(75), "#####");  // past the too-high text
}

TEST_F(ResultsFixture, ShowResultsClearsFirst) {
  // The second page has its prompt on row 19, so a blank row 25 can only come from the clearing.
  ResultsPage page = ResultsPage::Second;
  EXPECT_THROW(showResults(context(CalcMode::AttenuationMode), page), ScriptExhausted);
  EXPECT_EQ(screen.row(2), std::string(80, ' '));
  EXPECT_EQ(screen.row(25), std::string(80, ' '));
}

// The first attenuation page ends at cable 16 and the second starts at 17, so no cable is lost or
// shown twice between them.
TEST(CablesShown, ByModeAndPage) {
  EXPECT_EQ(cablesShown(CalcMode::InsertionLossMode, ResultsPage::Second).last, 13);
  EXPECT_EQ(cablesShown(CalcMode::AttenuationMode, ResultsPage::First).last, 16);
  EXPECT_EQ(cablesShown(CalcMode::AttenuationMode, ResultsPage::Second).first, 17);
}

}  // namespace
}  // namespace quillons
