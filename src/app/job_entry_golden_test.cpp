/*
 * Drives whole sessions with scripted keys and checks how a job is entered: the frame, the editing
 * of fields, the refusals, the echoes and the values stored. Each key string begins with <ret>,
 * which passes the start-up screen, and then picks 2 or 3 in the menu. Unless it is stopped at a
 * pause, a session whose keys run out is left at the screen that waits for the next one. Text
 * frames pin the characters and single cells pin the colours. Where two key strings must have the
 * same effect, their snapshots are compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "testing/golden_session.h"

namespace quillons {
namespace {

// The line after the opening delimiter is row 1, so the box spans rows 3 to 7 and columns 10 to
// 69. The seven dashes on row 5 mark the places of the field, columns 57 to 63. The shadow has no
// characters to show here, so the tests check it by cell.
constexpr const char* insertionLossFrame = R"(
                    Ostrel TAVRIN Insertion Loss Calculator

         ┌──────────────────────────────────────────────────────────┐
         │ ENTER FREQUENCY BETWEEN 0.5 - 20,000 IN MHz:             │
         │                                              -------     │
         │ (Default is MHz. Enter frequency and G for GHz.)         │
         └──────────────────────────────────────────────────────────┘



                                CONNECTOR TYPES
                                ---------------
                          1) TYPE N        5) 7/8" EIA
                          2) SMA           6) 7/16 DIN
                          3) TNC           7) UHF
                          4) TYPE F

 -----------------------------------------------------------------------------
                          FREQUENCY:
                          CONNECTOR #1:
                          CONNECTOR #2:
                          LENGTH:
 =============================================================================
                                     (Q)uit
)";

// The connector list and both connector labels are left blank rather than closed up: FREQUENCY
// stays on row 19 and LENGTH on row 22, as in the insertion loss frame, so an echo has the same
// position in either mode.
constexpr const char* attenuationFrame = R"(
                     Ostrel TAVRIN Attenuation Calculator

         ┌──────────────────────────────────────────────────────────┐
         │ ENTER FREQUENCY BETWEEN 0.5 - 20,000 IN MHz:             │
         │                                              -------     │
         │ (Default is MHz. Enter frequency and G for GHz.)         │
         └──────────────────────────────────────────────────────────┘










 -----------------------------------------------------------------------------
                          FREQUENCY:


                          LENGTH:
 =============================================================================
                                     (Q)uit
)";

// Nothing stands after FREQUENCY: a refused value is not echoed.
constexpr const char* rangeBox = R"(
                     Ostrel TAVRIN Attenuation Calculator

         ┌──────────────────────────────────────────────────────────┐
         │              SELECTED FREQUENCY MUST BE WITHIN           │
         │                      0.5 - 20,000 MHz                    │
         │                  PRESS ENTER TO TRY AGAIN.               │
         └──────────────────────────────────────────────────────────┘










 -----------------------------------------------------------------------------
                          FREQUENCY:


                          LENGTH:
 =============================================================================
                                     (Q)uit
)";

// The accepted frequency keeps its echo on row 19 while the refused connector leaves row 20 empty.
constexpr const char* uhfBox = R"(
                    Ostrel TAVRIN Insertion Loss Calculator

         ┌──────────────────────────────────────────────────────────┐
         │          SELECTED FREQUENCY TOO HIGH FOR UHF             │
         │     MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 MHz      │
         │               PRESS ENTER TO TRY ANOTHER.                │
         └──────────────────────────────────────────────────────────┘



                                CONNECTOR TYPES
                                ---------------
                          1) TYPE N        5) 7/8" EIA
                          2) SMA           6) 7/16 DIN
                          3) TNC           7) UHF
                          4) TYPE F

 -----------------------------------------------------------------------------
                          FREQUENCY:           500 MHz
                          CONNECTOR #1:
                          CONNECTOR #2:
                          LENGTH:
 =============================================================================
                                     (Q)uit
)";

// Row text from a column on, trailing blanks dropped.
std::string from(const Screen& screen, int row, int column) {
  // Each cell is turned into UTF-8, so the result is measured in bytes, not columns: a box line
  // such as │ takes three. The tests that cut it with substr stay within the plain ASCII part.
  std::string text;
  for (int c = column; c <= Screen::columnCount; ++c) text += utf8Of(screen.cell(row, c).character);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The whole screen, cursor included, for comparing two sessions.
std::string snapshot(const GoldenSession& session) {
  // Colours and the cursor's scan lines are not part of the text, so two equal snapshots may still
  // differ in those; tests that care about them check cells or the cursor directly.
  std::string text;
  for (int row = 1; row <= Screen::rowCount; ++row) text += session.screen.row(row) + "\n";
  const Cursor& cursor = session.screen.cursor();
  return text + std::to_string(cursor.row) + "," + std::to_string(cursor.column) +
         (cursor.visible ? " shown" : " hidden");
}

TEST(JobEntryGolden, InsertionLossFrameWithTheFrequencyField) {
  auto s = runSession("<ret> 2");
  EXPECT_TRUE(screenMatches(s->screen, insertionLossFrame));
  const Cursor& cursor = s->screen.cursor();
  EXPECT_TRUE(cursor.visible);
  EXPECT_EQ(cursor.row, 4);
  EXPECT_EQ(cursor.column, 57);
  EXPECT_EQ(cursor.firstScanLine, 7);
  EXPECT_EQ(cursor.lastScanLine, 1);
  EXPECT_EQ(s->screen.cell(5, 57), (Cell{'-', 14, 5, false}));  // the field's underline
  EXPECT_EQ(s->screen.cell(4, 12), (Cell{'E', 14, 5, false}));
  // The shadow is the row below the box, shifted right by one: the box ends on row 7 and starts at
  // column 10, so this is the shadow's first cell.
  EXPECT_EQ(s->screen.cell(8, 11), (Cell{' ', 14, 0, false}));  // shadow
  EXPECT_EQ(s->screen.cell(19, 27), (Cell{'F', 15, 1, false}));
}

TEST(JobEntryGolden, AttenuationFrameHasNoConnectors) {
  auto s = runSession("<ret> 3");
  EXPECT_TRUE(screenMatches(s->screen, attenuationFrame));
}

TEST(JobEntryGolden, RangeBoxForAFrequencyOutsideTheRange) {
  auto s = runSession("<ret> 3 25000<ret>");
  EXPECT_TRUE(screenMatches(s->screen, rangeBox));
  EXPECT_FALSE(s->screen.cursor().visible);
  EXPECT_EQ(s->screen.cell(4, 25), (Cell{'S', 0, 4, false}));
  EXPECT_EQ(s->screen.cell(8, 40), (Cell{' ', 0, 0, false}));
  // The ways to be refused: nothing typed, a lone point, a unit without digits, values just past
  // either limit, 20.1 GHz = 20,100 MHz, and 1000000, whose seventh digit fills the field and ends
  // the edit without ENTER.
  for (const char* keys : {"<ret> 3 <ret>", "<ret> 3 .<ret>", "<ret> 3 G", "<ret> 3 20001<ret>",
                           "<ret> 3 0.49<ret>", "<ret> 3 20.1G", "<ret> 3 1000000"}) {
    EXPECT_TRUE(screenMatches(runSession(keys)->screen, rangeBox)) << keys;
  }
}

TEST(JobEntryGolden, OnlyEnterClosesTheRangeBoxAndTheFieldIsAskedAgain) {
  // Even q is swallowed while the box stands, although the bottom line still offers (Q)uit.
  auto waiting = runSession("<ret> 3 25000<ret> x 5 <esc> <up> q");
  EXPECT_TRUE(screenMatches(waiting->screen, rangeBox));
  auto closed = runSession("<ret> 3 25000<ret> x <ret>");
  EXPECT_TRUE(screenMatches(closed->screen, attenuationFrame));
  // The box was 0 on 4 during the refusal. The snapshot below does not compare colours, so these
  // cells prove that the border, the inside and the shadow are all back in the entry colours.
  EXPECT_EQ(closed->screen.cell(3, 10), (Cell{0xDA, 14, 5, false}));
  EXPECT_EQ(closed->screen.cell(5, 30), (Cell{' ', 14, 5, false}));
  EXPECT_EQ(closed->screen.cell(8, 30), (Cell{' ', 14, 0, false}));
  EXPECT_EQ(snapshot(*closed), snapshot(*runSession("<ret> 3")));
}

TEST(JobEntryGolden, ConnectorBoxShowsTheConnectorsTexts) {
  // A connector is a single key with no ENTER after it; 500 MHz is above the 475 MHz limit of
  // connector 7.
  auto uhf = runSession("<ret> 2 500<ret> 7");
  EXPECT_TRUE(screenMatches(uhf->screen, uhfBox));
  auto tnc = runSession("<ret> 2 15000<ret> 1 3");
  EXPECT_EQ(from(tnc->screen, 4, 16), "     SELECTED FREQUENCY TOO HIGH FOR TNC             │");
  EXPECT_EQ(from(tnc->screen, 5, 16), "MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 12,200 MHz   │");
  // Row 21 is the echo of connector #2, which stays empty because TNC was refused.
  EXPECT_EQ(from(tnc->screen, 21, 48), "");
  // After ENTER the same connector is asked again with its prompt.
  auto again = runSession("<ret> 2 15000<ret> 1 3 <ret>");
  EXPECT_EQ(snapshot(*again), snapshot(*runSession("<ret> 2 15000<ret> 1")));
  EXPECT_EQ(from(again->screen, 5, 12),
            "ENTER 1-7 FOR CONNECTOR #2:                              │");
}

TEST(JobEntryGolden, ConnectorLimitIsTheNumberNotTheText) {
  // The limit itself is accepted: 475 MHz passes for UHF and 476 MHz does not.
  EXPECT_EQ(from(runSession("<ret> 2 475<ret> 7")->screen, 20, 48), "UHF");
  EXPECT_EQ(from(runSession("<ret> 2 476<ret> 7")->screen, 5, 16).substr(0, 44),
            "MAXIMUM FREQUENCY FOR THIS CONNECTOR IS 475 ");
  // The box names 12,200 MHz for TNC, yet 12,100 MHz is already refused: the number compared lies
  // below the one shown, and a change to either must not be derived from the other.
  EXPECT_EQ(from(runSession("<ret> 2 12100<ret> 3")->screen, 4, 16).substr(0, 40),
            "     SELECTED FREQUENCY TOO HIGH FOR TNC");
  EXPECT_EQ(from(runSession("<ret> 2 20000<ret> 1 2")->screen, 21, 48), "SMA");
}

// The echo is compared from the given column to the end of the row. Length cases start at column
// 47, one before the others, so their expected text has a leading blank.
struct EchoCase {
  const char* keys;
  int row;
  int column;
  const char* echo;
};

TEST(JobEntryGolden, EchoesShowWhatWasTyped) {
  // Echoes repeat the typed characters, not the parsed number: 2.50 keeps its zero and 1.2.3 both
  // its points. A unit letter ends a field at once, and a fifth character ends the length, so
  // 12345 needs no ENTER. In the fourth case 30 GHz is refused, <ret> closes the box and 900 is
  // the value echoed.
  const EchoCase cases[] = {
      {"<ret> 3 20G", 19, 48, "20 GHz"},
      {"<ret> 3 2.50g", 19, 48, "2.50 GHz"},
      {"<ret> 3 1.2.3<ret>", 19, 48, "1.2.3 MHz"},
      {"<ret> 3 30G <ret> 900<ret>", 19, 48, "900 MHz"},
      {"<ret> 3 .5<ret>", 19, 48, ".5 MHz"},
      {"<ret> 3 20000<ret>", 19, 48, "20000 MHz"},
      {"<ret> 2 2400<ret> 5", 20, 48, "7/8 EIA"},
      {"<ret> 2 2400<ret> 5 6", 21, 48, "7/16 DIN"},
      {"<ret> 3 100<ret> 30m", 22, 47, " 30 Meters"},
      {"<ret> 3 100<ret> .5<ret>", 22, 47, " .5 Feet"},
      {"<ret> 3 100<ret> 100<ret>", 22, 47, " 100 Feet"},
      {"<ret> 3 100<ret> 12345", 22, 47, " 12345 Feet"},
      {"<ret> 3 100<ret> 2.5M", 22, 47, " 2.5 Meters"},
  };
  for (const EchoCase& c : cases) {
    // Built by hand instead of through runSession because the keyboard has to be told to stop at
    // the pause before the session runs.
    GoldenSession s({}, c.keys);
    s.keyboard.stopAtPause = true;  // the length echo stands during the pause before the results
    s.run();
    EXPECT_EQ(from(s.screen, c.row, c.column), c.echo) << c.keys;
    EXPECT_EQ(s.screen.cell(c.row, c.column + 1).background, 1) << c.keys;  // normal colours
  }
}

TEST(JobEntryGolden, CompleteJobHoldsWhatWasEntered) {
  // 2.4G is stored twice: as the number 2.4 * 1000 = 2400 MHz for calculating and as the text
  // "2.4" with its unit as typed. The m after 30 ends the length and selects metres.
  auto s = runSession("<ret> 2 2.4G 1 3 30m");
  const JobSpec& job = s->app.job;
  EXPECT_EQ(job.frequencyMhz, 2400);
  EXPECT_EQ(job.frequencyText, "2.4");
  EXPECT_EQ(job.frequencyUnit, FrequencyUnit::GHz);
  EXPECT_EQ(job.connector1, 1);
  EXPECT_EQ(job.connector2, 3);
  EXPECT_EQ(job.lengthValue, 30);
  EXPECT_EQ(job.lengthUnit, LengthUnit::Metres);
  EXPECT_EQ(job.gridUpper, 24);
  EXPECT_EQ(job.gridLower, 23);
  EXPECT_EQ(job.lengthClass, 5);
  EXPECT_EQ(s->keyboard.timePaused(), std::chrono::milliseconds(200));
}

TEST(JobEntryGolden, AttenuationJobKeepsTheEarlierConnectors) {
  // The first job sets connectors 3 and 5. After n the menu takes 3 for attenuation, which asks
  // for no connectors, so the second job changes the frequency to 50 and must leave the connectors
  // alone.
  auto s = runSession("<ret> 2 100<ret> 3 5 10<ret> n 3 50<ret> 20<ret>");
  EXPECT_EQ(s->app.job.frequencyMhz, 50);
  EXPECT_EQ(s->app.job.connector1, 3);
  EXPECT_EQ(s->app.job.connector2, 5);
  EXPECT_EQ(s->app.job.lengthClass, 3);
}

TEST(JobEntryGolden, QuitLeavesTheJobAsItWas) {
  // The second job gets past its frequency, 200, and is left with q in the length field. The job
  // must still hold 100 and 10, so entries may not reach app.job before the last one is complete.
  auto s = runSession("<ret> 3 100<ret> 10<ret> n 3 200<ret> 5q");
  EXPECT_EQ(s->app.job.frequencyMhz, 100);
  EXPECT_EQ(s->app.job.lengthValue, 10);
  // One quit from each field: frequency, connector #1, connector #2 and length, some with
  // characters already typed.
  for (const char* keys :
       {"<ret> 2 1q", "<ret> 2 100<ret> q", "<ret> 2 100<ret> 1 Q", "<ret> 3 100<ret> 4q"}) {
    auto quit = runSession(keys);
    EXPECT_EQ(from(quit->screen, 13, 27), "1) (R)ead Instructions") << keys;
    EXPECT_FALSE(quit->screen.cursor().visible) << keys;
  }
}

TEST(JobEntryGolden, RejectedConnectorsAndLengthsAreAskedAgainSilently) {
  const std::string connector = "<ret> 2 2400<ret>";
  // The keys on both sides of 1 to 7 are tried, and ENTER, which chooses no default.
  for (const char* key : {"8", "0", ".", "<ret>", "9"}) {
    EXPECT_EQ(snapshot(*runSession(connector + " " + key)), snapshot(*runSession(connector)))
        << key;
  }
  const std::string length = "<ret> 3 2400<ret>";
  // A length of zero is refused however it is entered: by ENTER, by the unit letter, or by 00000
  // filling the five places. A unit with no digits before it is refused too.
  for (const char* keys : {"0<ret>", ".<ret>", "M", "<ret>", "00000", "0.0m"}) {
    EXPECT_EQ(snapshot(*runSession(length + " " + keys)), snapshot(*runSession(length))) << keys;
  }
}

TEST(JobEntryGolden, OtherKeysAreIgnoredInAField) {
  const std::string typed = "<ret> 3 12";
  // The m at the end is a length unit and means nothing in the frequency field; g is tried the
  // other way round in the length field below.
  EXPECT_EQ(snapshot(*runSession(typed + " x / - + <space> <up> <f1> <esc> <c-c> m")),
            snapshot(*runSession(typed)));
  EXPECT_EQ(snapshot(*runSession("<ret> 3 100<ret> 1 g")),
            snapshot(*runSession("<ret> 3 100<ret> 1")));
}

TEST(JobEntryGolden, BackspaceTakesBackTheLastCharacter) {
  EXPECT_EQ(snapshot(*runSession("<ret> 3 <bs>")), snapshot(*runSession("<ret> 3")));
  // The field starts at column 57, so "12" puts the cursor at 59 and one backspace takes it to 58.
  // The freed cell must be blank in the box's colours.
  auto s = runSession("<ret> 3 12<bs>");
  EXPECT_EQ(from(s->screen, 4, 57).substr(0, 2), "1 ");
  EXPECT_EQ(s->screen.cell(4, 58), (Cell{' ', 14, 5, false}));
  EXPECT_EQ(s->screen.cursor().column, 58);
  // Two of the four backspaces come after the field is empty and must not move the cursor out of
  // it.
  EXPECT_EQ(snapshot(*runSession("<ret> 3 12<bs><bs><bs><bs>")), snapshot(*runSession("<ret> 3")));
  // Six of seven places, taken back and typed again: the seventh ends the edit.
  auto full = runSession("<ret> 3 1234.5<bs>56 x");
  EXPECT_EQ(from(full->screen, 19, 48), "1234.56 MHz");
}

TEST(JobEntryGolden, BoxColoursFromTheCommandLineChangeOnlyTheEntryBox) {
  // The first pair is the normal foreground and background, the second pair those of the entry
  // box: 7 on 0 and 15 on 4.
  const std::vector<std::string> colours = {"07", "00", "15", "04"};
  auto entry = runSession("<ret> 2", colours);
  EXPECT_EQ(entry->screen.cell(3, 10), (Cell{0xDA, 15, 4, false}));
  EXPECT_EQ(entry->screen.cell(4, 12), (Cell{'E', 15, 4, false}));
  EXPECT_EQ(entry->screen.cell(4, 70), (Cell{' ', 14, 0, false}));
  EXPECT_EQ(entry->screen.cell(19, 27), (Cell{'F', 7, 0, false}));
  // Both refusal boxes, range and connector, keep 0 on 4. The background equals the one given for
  // the entry box, so only the foreground, 0 and not 15, shows that the setting was not applied.
  for (const char* keys : {"<ret> 2 30000<ret>", "<ret> 2 500<ret> 7"}) {
    auto s = runSession(keys, colours);
    EXPECT_EQ(s->screen.cell(3, 10), (Cell{0xDA, 0, 4, false})) << keys;
    EXPECT_EQ(s->screen.cell(5, 12), (Cell{' ', 0, 4, false})) << keys;
    EXPECT_EQ(s->screen.cell(6, 29).foreground, 0) << keys;  // the text of the third line
    EXPECT_EQ(s->screen.cell(6, 29).background, 4) << keys;
    EXPECT_EQ(s->screen.cell(6, 70), (Cell{' ', 0, 0, false})) << keys;
    EXPECT_EQ(s->screen.cell(8, 40), (Cell{' ', 0, 0, false})) << keys;
  }
}

}  // namespace
}  // namespace quillons
