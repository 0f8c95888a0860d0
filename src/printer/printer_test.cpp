#include "printer/printer.h"
#include "testing/recording_port.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"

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

TEST(PrinterPort, KeepsTheTimeoutSetting) {
  RecordingPort port;
  EXPECT_EQ(port.timeout(), PrinterPort::systemTimeout);
  port.setTimeout(1);
  EXPECT_EQ(port.timeout(), 1);
}

}  // namespace
}  // namespace quillons
