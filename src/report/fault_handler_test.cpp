/*
 * Drives the fatal path with a scripted keyboard, a recording port and a real screen and printer,
 * then checks the text, the cursor and the program's end.
 */
#include "report/fault_handler.h"

#include <gtest/gtest.h>

#include "console/scripted_keyboard.h"

namespace quillons {
namespace {

TEST(HandleRuntimeError, FatalPathWritesAtTheCursorWaitsForEnterAndEnds) {
  Screen screen;
  // The two keys before ENTER must be swallowed without ending the wait; keysLeft() at 0 below
  // shows that all three were taken.
  ScriptedKeyboard keyboard("x <esc> <ret>");
  RecordingPort port;
  Printer printer(port);
  port.failAt(0, errors::deviceIoError);
  // This failed write gives the printer the device name that the second line shows.
  EXPECT_THROW(printer.writeText("a"), DeviceError);

  screen.setColours(14, 5);
  screen.locate(14, 1);
  ProgramEnd end;
  const Step next = handleRuntimeError(DeviceError(errors::deviceIoError, "LPT1    "),
                                       {screen, keyboard}, printer, end);

  EXPECT_EQ(next, Step::End);
  EXPECT_EQ(screen.row(14).substr(0, 46), "There has been a fatal error with the printer ");
  EXPECT_EQ(screen.row(15).substr(0, 9), "LPT1     ");
  EXPECT_EQ(screen.cell(14, 1).background, 5);
  EXPECT_EQ(screen.cursor().row, 16);
  EXPECT_EQ(keyboard.keysLeft(), 0u);
  EXPECT_EQ(end.exitStatus, 1);
  EXPECT_TRUE(end.leaveScreen);
  EXPECT_EQ(end.errorReport, "quill_ex: Device I/O error (error 57)");
}

TEST(HandleRuntimeError, DeviceLineIsEmptyBeforeAnyDeviceError) {
  Screen screen;
  ScriptedKeyboard keyboard("<ret>");
  RecordingPort port;
  Printer printer(port);
  ProgramEnd end;
  handleRuntimeError(ProgramFault(errors::outOfData), {screen, keyboard}, printer, end);
  EXPECT_EQ(screen.row(2), std::string(80, ' '));
  EXPECT_EQ(screen.cursor().row, 3);
  EXPECT_EQ(end.errorReport, "quill_ex: Out of DATA (error 4)");
}

TEST(HandleRuntimeError, OnlyEnterClosesTheMessage) {
  Screen screen;
  ScriptedKeyboard keyboard("y n <up> <f1>");
  RecordingPort port;
  Printer printer(port);
  ProgramEnd end;
  // None of the four keys is ENTER, so the wait runs off the end of the script, and that exception
  // is the proof.
  EXPECT_THROW(
      handleRuntimeError(ProgramFault(errors::outOfData), {screen, keyboard}, printer, end),
      ScriptExhausted);
}

}  // namespace
}  // namespace quillons
