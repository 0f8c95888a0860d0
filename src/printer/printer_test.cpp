#include "printer/printer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/errors.h"
#include "testing/recording_port.h"

namespace quillons {
namespace {

TEST(Printer, EndsTheLineAtOnceAfterColumn80) {
  RecordingPort port;
  Printer printer(port);
  printer.writeText(std::string(80, 'x'));
  EXPECT_EQ(port.bytes(), std::string(80, 'x') + "\r\n");
  EXPECT_EQ(printer.column(), 1);
  printer.writeText("y");
  EXPECT_EQ(port.bytes().substr(82), "y");
}

TEST(Printer, FormFeedLeavesThePositionAlone) {
  RecordingPort port;
  Printer printer(port);
  printer.writeText("abc");
  printer.writeControl('\f');
  EXPECT_EQ(printer.column(), 4);
  EXPECT_EQ(port.bytes(), "abc\f");
}

TEST(Printer, CarriageReturnIsFollowedByLineFeedAndBackspaceStepsBack) {
  RecordingPort port;
  Printer printer(port);
  printer.writeControl('\b');
  EXPECT_EQ(printer.column(), 1);
  printer.writeText("ab");
  printer.writeControl('\b');
  EXPECT_EQ(printer.column(), 2);
  printer.writeControl('\r');
  EXPECT_EQ(port.bytes(), "\bab\b\r\n");  // a backspace at column 1 is sent but moves nothing
  EXPECT_EQ(printer.column(), 1);
}

TEST(Printer, SharesTheFitAndTabRulesWithTheScreen) {
  RecordingPort port;
  Printer printer(port);
  printer.tabTo(75);
  printer.writeText("0123456789");  // six columns left: a line end comes first
  EXPECT_EQ(port.bytes(), std::string(74, ' ') + "\r\n0123456789");
  printer.tabTo(5);  // at column 11, past 5
  EXPECT_EQ(port.bytes().substr(port.bytes().size() - 6), "\r\n    ");
}

TEST(Printer, PositionLastsAcrossWrites) {
  RecordingPort port;
  Printer printer(port);
  printer.writeFormatted("###.##", {9.64f});
  printer.writePlainNumber(50);
  EXPECT_EQ(port.bytes(), "  9.64 50 ");
  EXPECT_EQ(printer.column(), 11);
}

TEST(Printer, RemembersTheDeviceOfTheLastDeviceError) {
  RecordingPort port;
  Printer printer(port);
  EXPECT_EQ(printer.lastDeviceErrorName(), "");
  port.failAt(2, errors::outOfPaper);
  try {
    printer.writeText("abcd");
    FAIL() << "no fault raised";
  } catch (const DeviceError& error) {
    EXPECT_EQ(error.number(), errors::outOfPaper);
  }
  EXPECT_EQ(port.bytes(), "ab");  // what was sent before the fault stays sent
  EXPECT_EQ(printer.lastDeviceErrorName(), "LPT1    ");
  EXPECT_EQ(printer.column(), 3);
}

// A port that delivers each line at its line end, as the real ports do, failing at a chosen byte.
struct FailingLine {
  const char* where;
  std::size_t failAt;  // index among the bytes taken
  int columnAfter;     // where the taken bytes left the head
};

void PrintTo(const FailingLine& line, std::ostream* out) {
  *out << line.where;
}

class PositionAfterAFault : public testing::TestWithParam<FailingLine> {};

TEST_P(PositionAfterAFault, FollowsOnlyTheBytesTaken) {
  RecordingPort port(RecordingPort::Delivery::ByLine);
  Printer printer(port);
  printer.writeText("first line, printed");  // 19 columns; its line end is not sent yet
  port.failAt(GetParam().failAt, errors::outOfPaper);
  EXPECT_THROW(
      {
        printer.lineEnd();
        printer.writeText("second");
        printer.lineEnd();
      },
      DeviceError);
  EXPECT_EQ(port.bytes(),
            std::string("first line, printed\r\nsecond\r\n").substr(0, GetParam().failAt));
  EXPECT_EQ(printer.column(), GetParam().columnAfter);
}

std::string failingLineName(const testing::TestParamInfo<FailingLine>& info) {
  return info.param.where;
}

INSTANTIATE_TEST_SUITE_P(Printer, PositionAfterAFault,
                         testing::Values(FailingLine{"FirstByte", 0, 1},
                                         FailingLine{"MiddleOfTheFirstLine", 6, 7},
                                         FailingLine{"ItsCarriageReturn", 19, 20},
                                         FailingLine{"ItsLineFeed", 20, 1},
                                         FailingLine{"MiddleOfTheSecondLine", 24, 4}),
                         failingLineName);

TEST(Printer, AReportThatPrintedNothingLeavesThePositionOfTheLastOne) {
  RecordingPort port(RecordingPort::Delivery::ByLine);
  Printer printer(port);
  printer.writeText("telephone line");
  printer.writeControl('\f');  // the end of a report that printed
  ASSERT_EQ(printer.column(), 15);
  port.failAt(port.bytes().size(), errors::deviceTimeout);  // the next report's first byte
  EXPECT_THROW(
      {
        printer.tabTo(32);
        printer.writeText("tm");
        printer.lineEnd();
      },
      DeviceError);
  EXPECT_EQ(printer.column(), 15);
  printer.tabTo(10);  // the report after it starts on a new line, as after the one that printed
  printer.writeText("next");
  printer.lineEnd();
  EXPECT_EQ(port.bytes(), "telephone line\f\r\n         next\r\n");
}

TEST(Printer, ALineWhoseEndWasNeverTakenIsEndedFirst) {
  RecordingPort port(RecordingPort::Delivery::ByLine);
  Printer printer(port);
  printer.writeText(std::string(79, 'x'));
  port.failAt(80, errors::deviceFault);  // column 80 is taken, its CR LF is not
  EXPECT_THROW(printer.writeText("y"), DeviceError);
  EXPECT_GT(printer.column(), 80);
  printer.writeText("z");
  printer.lineEnd();
  EXPECT_EQ(port.bytes(), std::string(79, 'x') + "y\r\nz\r\n");
}

TEST(PrinterPort, KeepsTheTimeoutSetting) {
  RecordingPort port;
  EXPECT_EQ(port.timeout(), PrinterPort::systemTimeout);
  port.setTimeout(1);
  EXPECT_EQ(port.timeout(), 1);
}

}  // namespace
}  // namespace quillons
