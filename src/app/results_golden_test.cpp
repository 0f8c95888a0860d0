/*
 * Checks the results screens after scripted sessions: the insertion loss table, the two
 * attenuation pages and the keys that work on them. Whole screens are compared with expected
 * pictures, while single rows are read as text from a given column. The scripts start at program
 * start, so the menu and job entry are passed through on the way. The later tests follow the keys
 * from the results to another page, a new job or the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "testing/golden_session.h"

namespace quillons {
namespace {

// Menu choice 2, 2400 MHz, connector 1 at both ends, 50 ft.
constexpr const char* typicalRequest = "<ret> 2 2400<ret> 1 1 50<ret>";

// Row 1 is the line after the opening mark. The 13 cables fill rows 10 to 22 and the prompt is on
// row 24, so row 25 stays empty.
constexpr const char* insertionLossResults = R"(
                               tm
                Z A R I R U Z E     (Insertion Loss Calculator)
 =============================================================================
              CONNECTOR #1: TYPE N          FREQUENCY:    2400 MHz
              CONNECTOR #2: TYPE N          CABLE LENGTH: 50 Ft
 =============================================================================
     OSTREL       ATTENUATION      ATTENUATION     INSERTION     EFFICIENCY
   CABLE TYPE    dB PER 100 Ft      dB TOTAL     LOSS TOTAL dB   IN PERCENT
   ----------    -------------     -----------   -------------   ----------
   SQ10P-50          9.64              4.82           4.92          32.21
   SQ15P-50          6.66              3.33           3.46          45.08
   SQ20P-50          5.90              2.95           3.08          49.20
   MV15P-50          5.69              2.84           3.01          50.00
   MV20P-50          3.83              1.92           2.02          62.81
   MV30P-50          2.20              1.10           1.23          75.34
   MV35P-50          1.62              0.81           0.92          80.91
   MV40P-50          1.40              0.70           0.81          82.99
   RA20P-50          4.31              2.15           2.32          58.61
   RA25P-50          2.65              1.33           1.46          71.45
   RA30P-50          2.08              1.04           1.17          76.38
   RA40P-50          1.18              0.59           0.70          85.11
   RA45P-50             FREQUENCY TOO HIGH
 =============================================================================
                        Do another (Y/N) - (P)rint table
)";

// With 16 cables on rows 8 to 23 this page needs the full 25 rows, and its prompt stands on the
// last one.
constexpr const char* attenuationFirstPage = R"(
                            Attenuation Calculator

         FREQUENCY:    6000 MHz                  CABLE LENGTH:  100 Ft
 =============================================================================
     OSTREL            ATTENUATION          ATTENUATION            EFFICIENCY
   CABLE TYPE         dB PER 100 Ft          dB TOTAL              IN PERCENT
   ----------         -------------         -----------            ----------
   SQ10-50               16.20                 16.20                   2.40
   SQ15-50               11.40                 11.40                   7.24
   SQ20-50               10.40                 10.40                   9.12
   MV15-50                9.85                  9.85                  10.35
   MV20-50                6.64                  6.64                  21.68
   MV30-50              FREQUENCY TOO HIGH
   MV35-50              FREQUENCY TOO HIGH
   MV40-50              FREQUENCY TOO HIGH
   RA20-50                7.84                  7.84                  16.44
   RA25-50                4.50                  4.50                  35.48
   RA30-50              FREQUENCY TOO HIGH
   RA40-50              FREQUENCY TOO HIGH
   RA45-50              FREQUENCY TOO HIGH
   RA50-50              FREQUENCY TOO HIGH
   RA55-50              FREQUENCY TOO HIGH
   RA60-50              FREQUENCY TOO HIGH
 =============================================================================
      Do another (Y/N) - (P)rint table - (H)igh temperature + 75 ohm cables
)";

// The remaining nine cables, in two groups with row 13 blank between them. The page is shorter, so
// its prompt is on row 19.
constexpr const char* attenuationSecondPage = R"(
                            Attenuation Calculator

         FREQUENCY:    6000 MHz                  CABLE LENGTH:  100 Ft
 =============================================================================
     OSTREL            ATTENUATION          ATTENUATION            EFFICIENCY
   CABLE TYPE         dB PER 100 Ft          dB TOTAL              IN PERCENT
   ----------         -------------         -----------            ----------
   WE10-50               15.50                 15.50                   2.82
   WE15-50               12.30                 12.30                   5.89
   KN20-50               14.80                 14.80                   3.31
   ZR20-50               10.70                 10.70                   8.51
   ZR30-50              FREQUENCY TOO HIGH

   SQ10-75               19.20                 19.20                   1.20
   SQ20-75                9.85                  9.85                  10.35
   MV20-75                6.14                  6.14                  24.32
   RA30-75              FREQUENCY TOO HIGH
 =============================================================================
             Do another (Y/N) - (P)rint table - (R)epeat first page
)";

// Rows and columns count from 1. Characters are converted to UTF-8 so that they compare with the
// literals here, and trailing blanks are dropped. For a row of blanks find_last_not_of gives npos,
// npos + 1 wraps to 0, and the result is empty.
std::string from(const Screen& screen, int row, int column) {
  std::string text;
  for (int c = column; c <= Screen::columnCount; ++c) text += utf8Of(screen.cell(row, c).character);
  return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(ResultsGolden, TypicalRequestShowsTheInsertionLossTable) {
  auto s = runSession(typicalRequest);
  EXPECT_TRUE(screenMatches(s->screen, insertionLossResults));
  EXPECT_EQ(s->screen.cursor().row, 24);
  // The prompt is 24 blanks and 32 characters, so it ends in column 56 and the cursor rests one
  // further.
  EXPECT_EQ(s->screen.cursor().column, 57);
  EXPECT_FALSE(s->screen.cursor().visible);
  // A blank between two columns and one on the unused last row: the background colour must cover
  // the whole screen, which a comparison of text would not show.
  EXPECT_EQ(s->screen.cell(10, 20), (Cell{' ', 15, 1, false}));
  EXPECT_EQ(s->screen.cell(25, 1), (Cell{' ', 15, 1, false}));
}

TEST(ResultsGolden, AttenuationPagesAt6000Megahertz) {
  auto first = runSession("<ret> 3 6000<ret> 100<ret>");
  EXPECT_TRUE(screenMatches(first->screen, attenuationFirstPage));
  // A line end after text on the last row would scroll the heading away, so the cursor must still
  // be on row 25.
  EXPECT_EQ(first->screen.cursor().row, 25);  // the one text on row 25; nothing scrolled
  auto second = runSession("<ret> 3 6000<ret> 100<ret> h");
  EXPECT_TRUE(screenMatches(second->screen, attenuationSecondPage));
  EXPECT_EQ(second->app.page, ResultsPage::Second);
  // H and R are pressed in one session, and the first page must come back complete. The capital H
  // shows that case does not matter.
  auto again = runSession("<ret> 3 6000<ret> 100<ret> H r");
  EXPECT_TRUE(screenMatches(again->screen, attenuationFirstPage));
}

TEST(ResultsGolden, ACableRatedExactlyAtTheFrequencyShowsValues) {
  // The limit itself is still allowed: MV30-50 has values at 5000 MHz, while the 6000 MHz page
  // shows its message. RA40-50 is over its limit in the same table, so the check is seen to work
  // both ways.
  auto s = runSession("<ret> 3 5000<ret> 100<ret>");
  EXPECT_EQ(from(s->screen, 13, 1),
            "   MV30-50                3.50                  3.50                  44.67");
  EXPECT_EQ(from(s->screen, 19, 4), "RA40-50              FREQUENCY TOO HIGH");
  // The same rule for a cable on the second page, which has values at 5200 MHz and the message at
  // 6000.
  auto second = runSession("<ret> 3 5200<ret> 100<ret> h");
  EXPECT_EQ(from(second->screen, 12, 4),
            "ZR30-50                6.02                  6.02                  25.00");
}

TEST(ResultsGolden, GigahertzAndMetresStandAsTyped) {
  // G and m close their entries, so no <ret> is needed. The typed units also choose the wording of
  // the screen: GHz beside the frequency, and dB per 100 m in the heading.
  auto s = runSession("<ret> 3 6G 30m");
  EXPECT_EQ(from(s->screen, 3, 1),
            "         FREQUENCY:    6 GHz                     CABLE LENGTH:  30 m");
  EXPECT_EQ(from(s->screen, 6, 23), "dB PER 100 m           dB TOTAL              IN PERCENT");
  // SQ10-50 loses 16.20 dB per 100 ft at this frequency, which is 53.15 dB per 100 m. For 30 m
  // that gives 53.15 x 0.3, shown as 15.95, and an efficiency of 2.54 percent.
  EXPECT_EQ(from(s->screen, 8, 1),
            "   SQ10-50               53.15                 15.95                   2.54");
  // The digits are kept as typed, so 2.40 does not become 2.4, while the unit is always written
  // the same way: small g gives GHz and capital M gives m. Connector 3 is shown as TNC.
  auto il = runSession("<ret> 2 2.40g 1 3 4.5M");
  EXPECT_EQ(from(il->screen, 4, 45), "FREQUENCY:    2.40 GHz");
  EXPECT_EQ(from(il->screen, 5, 15), "CONNECTOR #2: TNC             CABLE LENGTH: 4.5 m");
  EXPECT_EQ(from(il->screen, 8, 18), "dB PER 100 m       dB TOTAL     LOSS TOTAL dB   IN PERCENT");
}

TEST(ResultsGolden, AnOverflowingValueMovesTheFieldAfterIt) {
  // 9.64 dB per 100 ft over 20000 ft is 1928.00, too wide for its field, so it is shown in full
  // behind a percent sign. The whole row is compared, because the width of the gaps matters here
  // as much as the values.
  auto il = runSession("<ret> 2 2400<ret> 1 1 20000");
  EXPECT_EQ(from(il->screen, 10, 1),
            "   SQ10P-50          9.64            %1928.00       %1928.11           0.00");
  // The attenuation table has other column places and is checked on its own: 33.30 x 50 is
  // 1665.00.
  auto att = runSession("<ret> 3 20000<ret> 5000<ret>");
  EXPECT_EQ(from(att->screen, 8, 1),
            "   SQ10-50               33.30                %1665.00                 0.00");
}

TEST(ResultsGolden, PageKeysDoNothingWhereTheyDoNotApply) {
  // Insertion loss has a single page, so H and R must leave it alone, as must keys without any
  // meaning here.
  auto il = runSession(std::string(typicalRequest) + " h H r R x <up> <esc>");
  EXPECT_TRUE(screenMatches(il->screen, insertionLossResults));
  // R applies only on the second page and H only on the first; a repeated key must neither move on
  // nor draw the table a second time lower down.
  auto first = runSession("<ret> 3 6000<ret> 100<ret> r R");
  EXPECT_TRUE(screenMatches(first->screen, attenuationFirstPage));
  auto second = runSession("<ret> 3 6000<ret> 100<ret> h h H");
  EXPECT_TRUE(screenMatches(second->screen, attenuationSecondPage));
}

TEST(ResultsGolden, YesAfterTheSecondPageStartsAgainOnTheFirst) {
  // Y goes straight to a new entry of the same kind, without the menu. The page is set back when
  // job entry begins, so it is already the first while the entry screen waits.
  auto entry = runSession("<ret> 3 6000<ret> 100<ret> h y");
  EXPECT_EQ(from(entry->screen, 1, 22), "Ostrel TAVRIN Attenuation Calculator");
  EXPECT_EQ(entry->app.page, ResultsPage::First);
  // The second job is typed without a menu choice. If the page were not set back, its results
  // would open on the second page.
  auto next = runSession("<ret> 3 6000<ret> 100<ret> h y 6000<ret> 100<ret>");
  EXPECT_TRUE(screenMatches(next->screen, attenuationFirstPage));
  auto il = runSession(std::string(typicalRequest) + " Y");
  EXPECT_EQ(from(il->screen, 1, 21), "Ostrel TAVRIN Insertion Loss Calculator");
}

TEST(ResultsGolden, NoReturnsToTheMenu) {
  // N gives up the mode as well as the job. It is tried from an insertion loss table and, as a
  // capital, from the second attenuation page.
  auto s = runSession(std::string(typicalRequest) + " n");
  EXPECT_EQ(from(s->screen, 13, 27), "1) (R)ead Instructions");
  EXPECT_EQ(from(runSession("<ret> 3 6000<ret> 100<ret> h N")->screen, 13, 27),
            "1) (R)ead Instructions");
}

TEST(ResultsGolden, UnavailableConnectorsShowTheirMessage) {
  // Connector 2 at both ends is missing for SQ15P-50, and the message names both ends. The row
  // above it still has values: one cable without a connector does not affect the others.
  auto s = runSession("<ret> 2 2400<ret> 2 2 50<ret>");
  EXPECT_EQ(from(s->screen, 11, 4), "SQ15P-50             CONNECTOR #1 AND #2 NOT AVAILABLE");
  EXPECT_EQ(from(s->screen, 10, 4),
            "SQ10P-50          9.64              4.82           4.93          32.14");
  // Two different connectors, of which only the first is missing for MV35P-50, so the message
  // names that end alone.
  auto uhf = runSession("<ret> 2 450<ret> 7 6 50<ret>");
  EXPECT_EQ(from(uhf->screen, 16, 4), "MV35P-50             CONNECTOR #1 NOT AVAILABLE");
}

}  // namespace
}  // namespace quillons
