/*
 * Drives handleRuntimeError with a scripted keyboard and a recording printer port, and checks the
 * screen, the keys used, the time-out and the ProgramEnd. Recoverable faults must come back to the
 * results with the time-out restored, while fatal ones must show two lines, wait for ENTER and
 * fill in the report.
 */
#include "results/fault_handler.h"

#include <gtest/gtest.h>

#include "testing/recording_port.h"
#include "testing/scripted_keyboard.h"

namespace quillons {
namespace {

// The port is declared before the printer because members are built in that order and the printer
// takes the port.
struct FaultFixture : testing::Test {
  Step handle(const ProgramFault& fault) {
    return handleRuntimeError(
        fault, {{screen, keyboard, display}, colours, printer, print, "quill_ex"}, end);
  }

  Screen screen;
  ScriptedKeyboard keyboard;
  UnwatchedDisplay display;
  ColourScheme colours;
  RecordingPort port;
  Printer printer{port};
  PrintState print;
  ProgramEnd end;
};

TEST_F(FaultFixture, FatalPathWritesAtTheCursorWaitsForEnterAndEnds) {
  // The first two keys must be passed over; keysLeft() at 0 shows that all three were read.
  keyboard.type("x <esc> <ret>");
  // A real failure is provoked first so that the printer has a device name to show on row 15.
  port.failAt(0, errors::deviceIoError);
  EXPECT_THROW(printer.writeText("a"), DeviceError);
  screen.setColours(14, 5);
  screen.locate(14, 1);

  EXPECT_EQ(handle(DeviceError(errors::deviceIoError, "LPT1    ")), Step::End);
  EXPECT_EQ(screen.row(14).substr(0, 46), "There has been a fatal error with the printer ");
  EXPECT_EQ(screen.row(15).substr(0, 9), "LPT1     ");
  EXPECT_EQ(screen.cell(14, 1).background, 5);
  // Two lines written from row 14 leave the cursor on row 16.
  EXPECT_EQ(screen.cursor().row, 16);
  EXPECT_EQ(keyboard.keysLeft(), 0u);
  EXPECT_EQ(end.exitStatus, 1);
  EXPECT_TRUE(end.leaveScreen);
  EXPECT_EQ(end.errorReport, "quill_ex: Device I/O error (error 57)");
}

TEST_F(FaultFixture, DeviceLineIsEmptyBeforeAnyDeviceError) {
  keyboard.type("<ret>");
  // The cursor is still at the top, so the message takes row 1, the empty device name row 2, and
  // the cursor ends on row 3.
  handle(ProgramFault(errors::outOfData));
  EXPECT_EQ(screen.row(2), std::string(80, ' '));
  EXPECT_EQ(screen.cursor().row, 3);
  EXPECT_EQ(end.errorReport, "quill_ex: Out of DATA (error 4)");
}

TEST_F(FaultFixture, OnlyEnterClosesTheFatalMessage) {
  keyboard.type("y n <up> <f1>");
  // Running out of keys shows that the handler was still waiting after all four.
  EXPECT_THROW(handle(ProgramFault(errors::outOfData)), ScriptExhausted);
}

TEST_F(FaultFixture, PrinterFaultsRestoreTheTimeoutAndGoBackToTheResults) {
  // The rounds share one port and one PrintState, so each also shows that the round before left
  // them ready for another report.
  for (int number : {errors::deviceTimeout, errors::deviceFault, errors::outOfPaper,
                     errors::deviceUnavailable}) {
    keyboard.type("<ret>");
    port.setTimeout(20);
    shortenPrinterTimeout(print, port);
    EXPECT_EQ(port.timeout(), 1);
    EXPECT_EQ(handle(DeviceError(number, "LPT1    ")), Step::RedrawResults) << number;
    EXPECT_EQ(port.timeout(), 20) << number;
    EXPECT_FALSE(print.reportStarted);
    EXPECT_EQ(screen.cell(12, 28), (Cell{'P', 0, 4, false})) << number;  // the error box
    EXPECT_EQ(keyboard.keysLeft(), 0u) << number;
  }
  EXPECT_EQ(end.exitStatus, 0);
}

TEST_F(FaultFixture, FatalFaultDuringAReportRestoresTheTimeout) {
  keyboard.type("<ret>");
  shortenPrinterTimeout(print, port);
  // The fatal way must restore the time-out too, since nothing after it goes back to the report.
  handle(DeviceError(errors::deviceIoError, "LPT1    "));
  EXPECT_EQ(port.timeout(), PrinterPort::systemTimeout);
}

TEST_F(FaultFixture, FatalFaultBeforeAnyReportLeavesTheTimeoutAlone) {
  keyboard.type("<ret>");
  port.setTimeout(33);
  handle(ProgramFault(errors::fileNotFound));
  EXPECT_EQ(port.timeout(), 33);  // the saved 0 is not the system's value
}

}  // namespace
}  // namespace quillons
