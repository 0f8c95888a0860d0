/*
 * Plays scripted key presses through whole sessions and checks what printing sends to a recording
 * port, what it leaves on the screen and what becomes of the port timeout. A session is built,
 * given a fixed date and possibly one fault at a chosen byte offset, then run to the end of its
 * keys, so a test looks at the final state. The bytes of a fault-free report serve as the
 * yardstick: a fault at offset n must leave exactly the first n of them. Later cases follow the
 * printer's column from one report into the next, since it decides how the next one begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "testing/golden_session.h"
#include "testing/recording_port.h"

namespace quillons {
namespace {

// Main menu choice 2, then 2400 MHz, connector 1 at both ends and 50 ft; this ends on the
// insertion loss results, where P prints.
constexpr const char* typicalRequest = "<ret> 2 2400<ret> 1 1 50<ret>";

// The fault is armed only for a nonzero error number, because failAt 0 is itself a valid place:
// the first byte. Date and fault must both be set before run(), which plays the whole script.
std::unique_ptr<GoldenSession> session(const std::string& keys, std::size_t failAt = 0,
                                       int errorNumber = 0) {
  // The fixed date keeps the report bytes the same from day to day.
  auto s = std::make_unique<GoldenSession>(std::vector<std::string>{}, keys);
  s->app.today = [] { return std::string("12-20-2026"); };
  if (errorNumber != 0) s->port.failAt(failAt, errorNumber);
  s->run();
  return s;
}

// Joins the rows as text, so comparing two results says nothing about colours or the cursor.
std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::rowCount; ++row) text += screen.row(row) + "\n";
  return text;
}

// The fault-free session runs once, on first use; later calls return the same bytes by reference.
const std::string& fullReport() {
  static const std::string bytes = session(std::string(typicalRequest) + " p")->port.bytes();
  return bytes;
}

// Samples four cells rather than the whole box: a corner character at row 11, column 10, two
// letters with their colours, and a black cell at row 16, column 70.
bool showsPrinterErrorBox(const Screen& screen) {
  return screen.cell(11, 10).character == 0xDA && screen.cell(12, 28) == Cell{'P', 0, 4, false} &&
         screen.cell(14, 27) == Cell{'P', 0, 4, false} &&
         screen.cell(16, 70) == Cell{' ', 0, 0, false};
}

// index is the offset of the byte that fails, which is also the number of bytes that got out
// before it.
struct FaultPlace {
  const char* where;
  std::size_t index;
};

// The offsets are searched for in the real report, so they follow changes in its text. The middle
// of a line is the R of the title: "Z A " has gone out and the byte at +4 fails. The line end is
// the CR after the CONNECTOR #2 line, and the line feed is the byte after that, which leaves a CR
// without its LF.
std::vector<FaultPlace> faultPlaces() {
  const std::string& bytes = fullReport();
  return {{"first byte", 0},
          {"middle of a line", bytes.find("Z A R I R U Z E") + 4},
          {"line end", bytes.find("\r\n", bytes.find("CONNECTOR #2"))},
          {"line feed", bytes.find("\r\n", bytes.find("CONNECTOR #2")) + 1},
          {"form feed", bytes.size() - 1}};
}

TEST(PrintGolden, ACompletedReportShortensTheTimeoutOnlyWhilePrinting) {
  auto s = session(std::string(typicalRequest) + " p");
  // The short timeout is seen only from inside the sending; afterwards the port must hold the
  // system value again, and the copy saved for restoring it still shows that value.
  EXPECT_EQ(s->port.timeoutWhileSending(), 1);
  EXPECT_EQ(s->port.timeout(), PrinterPort::systemTimeout);
  EXPECT_EQ(s->app.print.savedPrinterTimeout, PrinterPort::systemTimeout);
  EXPECT_EQ(screenText(s->screen), screenText(session(typicalRequest)->screen));
}

TEST(PrintGolden, ThePrintingBoxStandsWhileTheReportPrints) {
  // A fault at the form feed stops the run at the error box; just before it the printing box
  // stood on rows 11-16 with the cursor below its text.
  auto s =
      session(std::string(typicalRequest) + " p", fullReport().size() - 1, errors::deviceIoError);
  EXPECT_EQ(s->screen.cell(13, 30), (Cell{'P', 14, 5, false}));
  EXPECT_EQ(s->screen.cell(16, 11), (Cell{' ', 14, 0, false}));
  // The fatal message was written where the cursor stood: row 14, column 1, in the box colours.
  EXPECT_TRUE(s->screen.row(14).starts_with("There has been a fatal error with the printer"));
  EXPECT_EQ(s->screen.cell(14, 1), (Cell{'T', 14, 5, false}));
  EXPECT_TRUE(s->screen.row(15).starts_with("LPT1    "));
}

TEST(PrintGolden, ThePrintingBoxIsOnTheTerminalBeforeTheFirstByteGoesOut) {
  // Built by hand instead of through session(), because the display hook has to be in place before
  // run().
  GoldenSession s({}, std::string(typicalRequest) + " p");
  s.app.today = [] { return std::string("12-20-2026"); };
  struct Shown {
    std::string row13;
    std::size_t bytesSent;
  };
  std::vector<Shown> shown;
  // Each frame is noted with the number of bytes sent so far, which gives the order of drawing and
  // printing.
  s.display.onPresent = [&] { shown.push_back({s.screen.row(13), s.port.bytes().size()}); };
  s.run();
  // The loading notice is presented at start-up; the printing box is the only other frame.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].row13.find("Printing to LPT1 ..."), std::string::npos) << shown[1].row13;
  EXPECT_EQ(shown[1].bytesSent, 0u);
  EXPECT_EQ(s.port.bytes(), fullReport());
}

// Four errors at five places make twenty faults, each tried with three scripts: keys the error box
// must ignore, <ret> back to the results, and a second P.
TEST(PrintGolden, RecoverablePrinterFaultsAtEveryKindOfPlace) {
  const std::string results = screenText(session(typicalRequest)->screen);
  for (int number : {errors::deviceTimeout, errors::deviceFault, errors::outOfPaper,
                     errors::deviceUnavailable}) {
    for (const FaultPlace& place : faultPlaces()) {
      const std::string what = std::string(place.where) + ", error " + std::to_string(number);
      // None of these keys may close the box, start another print or end the session, so the bytes
      // stay cut off at the fault.
      auto waiting =
          session(std::string(typicalRequest) + " p x <esc> y n p <up>", place.index, number);
      EXPECT_FALSE(waiting->ended()) << what;
      EXPECT_EQ(waiting->port.bytes(), fullReport().substr(0, place.index)) << what;
      EXPECT_EQ(waiting->port.timeout(), PrinterPort::systemTimeout) << what;
      EXPECT_TRUE(showsPrinterErrorBox(waiting->screen)) << what;

      auto back = session(std::string(typicalRequest) + " p <ret>", place.index, number);
      EXPECT_EQ(screenText(back->screen), results) << what;

      // P again prints the whole report from its first line; that line starts wherever the
      // failing line left the printer.
      auto again = session(std::string(typicalRequest) + " p <ret> p", place.index, number);
      const std::string& bytes = again->port.bytes();
      EXPECT_TRUE(bytes.starts_with(fullReport().substr(0, place.index))) << what;
      // Compared from "tm" onward because the blanks before it depend on the column where the
      // failed report stopped.
      EXPECT_TRUE(bytes.ends_with(fullReport().substr(fullReport().find("tm\r\n")))) << what;
      EXPECT_EQ(again->port.timeout(), PrinterPort::systemTimeout) << what;
    }
  }
}

// The real ports deliver a line at its line end: a fault there loses the whole line, and the
// printer position must follow only what the port delivered.
std::unique_ptr<GoldenSession> lineSession(const std::string& keys, std::size_t failAt,
                                           int errorNumber) {
  // The catalogue is passed only to reach the delivery argument after it. Unlike session(), this
  // always arms the fault.
  auto s = std::make_unique<GoldenSession>(std::vector<std::string>{}, keys, catalogueData(),
                                           RecordingPort::Delivery::ByLine);
  s->app.today = [] { return std::string("12-20-2026"); };
  s->port.failAt(failAt, errorNumber);
  s->run();
  return s;
}

TEST(PrintGolden, AReportThatPrintedNothingLeavesTheLineEndToTheNext) {
  const std::string first = fullReport();
  // What a second report adds after a complete first one. The first leaves the printer past column
  // 32, so the next begins with a line end before its 31 blanks and "tm".
  const std::string following =
      session(std::string(typicalRequest) + " p p")->port.bytes().substr(first.size());
  ASSERT_TRUE(following.starts_with("\r\n" + std::string(31, ' ') + "tm\r\n"));
  for (int number : {errors::deviceTimeout, errors::outOfPaper}) {
    // The second report fails at its first byte; the third is printed as if the second had
    // never been tried.
    auto s = lineSession(std::string(typicalRequest) + " p p <ret> p", first.size(), number);
    EXPECT_EQ(s->port.bytes(), first + following) << number;
  }
}

TEST(PrintGolden, AReportThatFailedInALineGoesOnFromWhereItsBytesLeftTheHead) {
  const std::string first = fullReport();
  const std::string second = session(std::string(typicalRequest) + " p p")->port.bytes();
  // The search starts behind the first report, otherwise it would find that report's title.
  const std::size_t failAt = second.find("Z A R I R U Z E", first.size()) + 4;  // column 21
  auto s = lineSession(std::string(typicalRequest) + " p p <ret> p", failAt, errors::deviceFault);
  const std::string fromTm = first.substr(first.find("tm\r\n"));
  // 20 characters of the line are out, so the head is at column 21. "tm" belongs in column 32,
  // which is still ahead: 11 blanks reach it and no line end is sent.
  EXPECT_EQ(s->port.bytes(), second.substr(0, failAt) + std::string(11, ' ') + fromTm);
}

TEST(PrintGolden, OtherDeviceErrorsAreFatal) {
  // Unlike the recoverable errors, this one ends the program with exit status 1, yet the timeout
  // must still be put back.
  auto s = session(std::string(typicalRequest) + " p x <ret>", 100, errors::deviceIoError);
  ASSERT_TRUE(s->ended());
  EXPECT_EQ(s->end().exitStatus, 1);
  EXPECT_TRUE(s->end().leaveScreen);
  EXPECT_EQ(s->end().errorReport, "quill_ex: Device I/O error (error 57)");
  EXPECT_EQ(s->port.bytes(), fullReport().substr(0, 100));
  EXPECT_EQ(s->port.timeout(), PrinterPort::systemTimeout);
}

TEST(PrintGolden, APrinterNotReadyPrintsNothing) {
  const std::string secondPage = "<ret> 3 6000<ret> 100<ret> h";
  // 16 and 128 are the two parts of 144 taken alone, 208 is 144 + 64, and the last four add one
  // more bit to 144.
  for (int status : {208, 0, 16, 128, 144 + 8, 144 + 32, 144 + 1, 144 + 2}) {
    // The first script stays in the error box; the second leaves it and must find the second
    // results page again, not the first.
    for (const char* after : {" p x <esc>", " p <ret>"}) {
      GoldenSession s({}, secondPage + after);
      s.port.setStatus(status);
      s.run();
      EXPECT_EQ(s.port.bytes(), "") << status;
      EXPECT_EQ(s.port.timeout(), PrinterPort::systemTimeout) << status;
      EXPECT_EQ(s.app.print.savedPrinterTimeout, 0) << status;  // never taken
      // Made a std::string so that the text is compared and not the pointers.
      if (std::string(after) == " p x <esc>") {
        EXPECT_TRUE(showsPrinterErrorBox(s.screen)) << status;
      } else {
        EXPECT_EQ(s.screen.row(19).substr(13, 54),
                  "Do another (Y/N) - (P)rint table - (R)epeat first page")
            << status;
        EXPECT_EQ(s.app.page, ResultsPage::Second);
      }
    }
  }
}

}  // namespace
}  // namespace quillons
