/*
 * Compares printed reports byte for byte with the expected text. A session plays its keys with a
 * fixed date, and its recording port keeps what was sent; the expected reports are written as
 * plain lines and converted to printer bytes by a helper. Two tests cover whole reports, others
 * pick single lines for units, messages and overflowing values, and the rest check how one report
 * follows another and what stands on the screen afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testing/golden_session.h"

namespace quillons {
namespace {

// A printed report as its lines: each ends with CR LF but the last, which ends with the form feed.
// A "|" marks the end of a line whose trailing blanks are printed.
std::string report(std::string_view lines) {
  // Lets a raw string start on the line after its opening mark without adding an empty printed
  // line.
  if (lines.starts_with('\n')) lines.remove_prefix(1);
  std::string bytes;
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    std::string line(lines.substr(0, end));
    // Only one bar is removed, and the blanks before it stay. Without it the trailing blanks would
    // be easy to lose in an editor.
    if (line.ends_with('|')) line.pop_back();
    bytes += line;
    // The last line has no newline, so it gets no CR LF and the form feed follows its text
    // directly.
    if (end == std::string_view::npos) break;
    bytes += "\r\n";
    lines.remove_prefix(end + 1);
  }
  return bytes + "\f";
}

// At 50 ft the total is half the figure per 100 ft: SQ10P-50 has 9.64 and 4.82 dB. The insertion
// loss adds the reflective and connector losses, giving 4.92 dB, and the efficiency follows from
// that: 10^(-4.92/10) is 32.21 percent. A cable that cannot carry the frequency prints a message
// padded with blanks, hence the bar at the end of its line. Totals come from values with more
// digits than are printed, so halving a printed figure can differ in the last place.
const std::string insertionLossReport = withVersion(R"(
                               tm
                Z A R I R U Z E     (Insertion Loss Calculator)
                                  Version @VERSION@

 A work of fiction: Ostrel Corporation and its cable figures are invented.
                              All rights reserved.
            TAVRIN is a registered trademark of Ostrel Corporation.
 =============================================================================
                             FREQUENCY:    2400 MHz
                             CONNECTOR #1: TYPE N
                             CONNECTOR #2: TYPE N
                             CABLE LENGTH: 50 Ft                    12-20-2026
 -----------------------------------------------------------------------------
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
   RA45P-50             FREQUENCY TOO HIGH                                 |
 =============================================================================
    Attenuation calculations are based on nominal specifications. Insertion
    loss calculations include the nominal attenuation, the cable reflective
    losses, and the connector losses. Because insertion loss calculations
    include reflective losses, premium low VSWR cable is assumed because it
    provides a maximum guaranteed VSWR.

    You should note that your actual measurements may differ from these
    calculations due to the accuracy of the measuring equipment. On shorter
    lengths where the insertion loss is less than 1.0 dB, the equipment
    accuracy can contribute significantly to the total measurement.

    If you should have any questions, please contact Ostrel Corporation for
    more information.

                              OSTREL CORPORATION
                            100 Invented Parkway
                         Nowhere Falls, ZZ 00000
                  Telephone (555) 010-0100    Fax (555) 010-0199)");

// Holds the cables of both screen pages in one table, with blank lines between the groups. At 100
// ft the two attenuation columns are equal, and here the efficiency comes from the attenuation
// alone: 10^(-16.20/10) is 2.40 percent. The date, unit and version stand in other places than in
// the insertion loss report, so neither text can be derived from the other.
const std::string attenuationReport = withVersion(R"(
                     Ostrel TAVRIN Attenuation Calculator

                               tm
  printed from  Z A R I R U Z E    (Insertion Loss Calculator, Version @VERSION@)

  A work of fiction: Ostrel Corporation and its cable figures are invented.
 All rights reserved. TAVRIN is a registered trademark of Ostrel Corporation.
 =============================================================================
 FREQUENCY:  6000 MHz          CABLE LENGTH:  100 Ft                12-20-2026
 -----------------------------------------------------------------------------
     OSTREL            ATTENUATION          ATTENUATION            EFFICIENCY
   CABLE TYPE         dB PER 100 Ft          dB TOTAL              IN PERCENT
   ----------         -------------         -----------            ----------
   SQ10-50               16.20                 16.20                   2.40
   SQ15-50               11.40                 11.40                   7.24
   SQ20-50               10.40                 10.40                   9.12
   MV15-50                9.85                  9.85                  10.35
   MV20-50                6.64                  6.64                  21.68
   MV30-50              FREQUENCY TOO HIGH                                 |
   MV35-50              FREQUENCY TOO HIGH                                 |
   MV40-50              FREQUENCY TOO HIGH                                 |
   RA20-50                7.84                  7.84                  16.44
   RA25-50                4.50                  4.50                  35.48
   RA30-50              FREQUENCY TOO HIGH                                 |
   RA40-50              FREQUENCY TOO HIGH                                 |
   RA45-50              FREQUENCY TOO HIGH                                 |
   RA50-50              FREQUENCY TOO HIGH                                 |
   RA55-50              FREQUENCY TOO HIGH                                 |
   RA60-50              FREQUENCY TOO HIGH                                 |

   WE10-50               15.50                 15.50                   2.82
   WE15-50               12.30                 12.30                   5.89
   KN20-50               14.80                 14.80                   3.31
   ZR20-50               10.70                 10.70                   8.51
   ZR30-50              FREQUENCY TOO HIGH                                 |

   SQ10-75               19.20                 19.20                   1.20
   SQ20-75                9.85                  9.85                  10.35
   MV20-75                6.14                  6.14                  24.32
   RA30-75              FREQUENCY TOO HIGH                                 |
 =============================================================================
    Attenuation calculations are based on nominal specifications. Insertion
    loss calculations include the nominal attenuation, the cable reflective
    losses, and the connector losses. Because insertion loss calculations
    include reflective losses, premium low VSWR cable is assumed because it
    provides a maximum guaranteed VSWR.

    You should note that your actual measurements may differ from these
    calculations due to the accuracy of the measuring equipment. On shorter
    lengths where the insertion loss is less than 1.0 dB, the equipment
    accuracy can contribute significantly to the total measurement.

    If you should have any questions, please contact Ostrel Corporation for
    more information.

                              OSTREL CORPORATION
                            100 Invented Parkway
                         Nowhere Falls, ZZ 00000
                  Telephone (555) 010-0100    Fax (555) 010-0199)");

// The date must be replaced before run(), since the report is printed during it. The session is
// returned whole so that a test can also look at the screen, the page and the printer column.
std::unique_ptr<GoldenSession> printed(std::string_view keys) {
  auto session = std::make_unique<GoldenSession>(std::vector<std::string>{}, keys);
  session->app.today = [] { return std::string("12-20-2026"); };
  session->run();
  return session;
}

// Returns the text from the first match of start up to, but not including, the next CR, so
// trailing blanks are kept. A missing line gives an empty string and the comparison fails with a
// readable message. As the first match counts, start must be long enough, leading blanks included,
// not to match an earlier line.
std::string lineOf(const std::string& bytes, std::string_view start) {
  const auto at = bytes.find(start);
  if (at == std::string::npos) return "";
  return bytes.substr(at, bytes.find('\r', at) - at);
}

TEST(ReportGolden, InsertionLossReportOfTheTypicalRequest) {
  auto s = printed("<ret> 2 2400<ret> 1 1 50<ret> p");
  EXPECT_EQ(s->port.bytes(), report(insertionLossReport));
  // The telephone line is 18 blanks and 46 characters, 64 in all, so the next character would go
  // to column 65. The form feed does not take the column back to 1, and the report printed next
  // depends on that.
  EXPECT_EQ(s->printer.column(),
            65);  // after the telephone line: no line end follows the form feed
}

// P is pressed on the second page, yet the report must begin with the cables of the first; the
// page shown only decides what comes back on the screen.
TEST(ReportGolden, AttenuationReportFromTheSecondPagePrintsAllCables) {
  auto s = printed("<ret> 3 6000<ret> 100<ret> h p");
  EXPECT_EQ(s->port.bytes(), report(attenuationReport));
  EXPECT_EQ(s->app.page, ResultsPage::Second);
}

TEST(ReportGolden, MetreJobPrintsItsUnit) {
  // The unit letter closes the entry, so no <ret> follows 30m and the next key is already P. The
  // length turns the column heading into dB per 100 m as well.
  const std::string bytes = printed("<ret> 2 1000<ret> 1 2 30m p")->port.bytes();
  EXPECT_EQ(lineOf(bytes, "CABLE LENGTH:"), "CABLE LENGTH: 30 m                     12-20-2026");
  EXPECT_EQ(lineOf(bytes, "   CABLE TYPE"),
            "   CABLE TYPE    dB PER 100 m       dB TOTAL     LOSS TOTAL dB   IN PERCENT");
  // 30 m is 0.3 of 100 m: 19.69 x 0.3 is 5.907, printed as 5.91.
  EXPECT_EQ(lineOf(bytes, "   SQ10P-50"),
            "   SQ10P-50         19.69              5.91           5.99          25.18");
  // A frequency typed in gigahertz is printed in gigahertz, with the digits as they were entered.
  const std::string attenuation = printed("<ret> 3 2.4G 30m p")->port.bytes();
  EXPECT_EQ(lineOf(attenuation, " FREQUENCY:"),
            " FREQUENCY:  2.4 GHz           CABLE LENGTH:  30 m                  12-20-2026");
}

TEST(ReportGolden, MessagesStandInPlaceOfValues) {
  // Connector 2 at both ends is not made for every cable, so one report shows a connector message,
  // a frequency message and ordinary values.
  const std::string bytes = printed("<ret> 2 2400<ret> 2 2 50<ret> p")->port.bytes();
  EXPECT_EQ(lineOf(bytes, "   SQ15P-50"),
            "   SQ15P-50             CONNECTOR #1 AND #2 NOT AVAILABLE                     ");
  // The 33 blanks after the message are part of the line and are sent to the printer.
  EXPECT_EQ(lineOf(bytes, "   RA45P-50"),
            "   RA45P-50             FREQUENCY TOO HIGH" + std::string(33, ' '));
  // The attenuation is the same as with connector 1 at both ends; only the insertion loss moves,
  // from 4.92 to 4.93, and the efficiency with it, from 32.21 to 32.14.
  EXPECT_EQ(lineOf(bytes, "   SQ10P-50"),
            "   SQ10P-50          9.64              4.82           4.93          32.14");
}

TEST(ReportGolden, OverflowingValuesAreRealignedByTheNextTab) {
  // 20000 ft is 200 times 100 ft, so 9.64 becomes 1928.00. A value too wide for its field is
  // printed in full behind a percent sign instead of being cut. So large a loss leaves an
  // efficiency that rounds to 0.00. The fifth digit completes the length, so P follows without
  // <ret>.
  const std::string bytes = printed("<ret> 2 2400<ret> 1 1 20000 p")->port.bytes();
  EXPECT_EQ(lineOf(bytes, "   SQ10P-50"),
            "   SQ10P-50          9.64            %1928.00       %1928.11           0.00");
}

TEST(ReportGolden, ASecondReportStartsOneLineLower) {
  auto s = printed("<ret> 2 2400<ret> 1 1 50<ret> p p");
  const std::string one = report(insertionLossReport);
  // The size is checked first, so that a missing or doubled line end stops the test before two
  // long texts are printed as a difference. The 2 is the CR LF between the reports.
  ASSERT_EQ(s->port.bytes().size(), 2 * one.size() + 2);
  // The printer is at column 65 after the first report, and "tm" belongs in column 32. A tab to a
  // column already passed goes to the next line, so CR LF comes first.
  EXPECT_EQ(s->port.bytes(), one + "\r\n" + one);
  // An attenuation report after it: its first tab (22) is behind the position, so it too starts
  // lower.
  auto mixed = printed("<ret> 2 2400<ret> 1 1 50<ret> p n 3 6000<ret> 100<ret> p");
  EXPECT_EQ(mixed->port.bytes(), one + "\r\n" + report(attenuationReport));
}

TEST(ReportGolden, TheSameResultsPageComesBack) {
  auto s = printed("<ret> 3 6000<ret> 100<ret> h p");
  EXPECT_EQ(s->screen.row(19).substr(13, 54),
            "Do another (Y/N) - (P)rint table - (R)epeat first page");
  // Row 13 is where the printing box had its text. On the second page it is the blank row between
  // the 50 ohm and 75 ohm cables, so anything left of the box would show here.
  EXPECT_EQ(s->screen.row(13), std::string(80, ' '));
  EXPECT_EQ(s->port.timeout(), PrinterPort::systemTimeout);
}

}  // namespace
}  // namespace quillons
