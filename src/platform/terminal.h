#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "console/display.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/key_decoder.h"

namespace quillons {

// The terminal went away under the program (its input closed or failed).
class TerminalLost : public std::runtime_error {
 public:
  TerminalLost() : std::runtime_error("the terminal has gone away") {}
};

// The program was started without a terminal to draw on and read from, or on one that cannot show
// its screen (the reason says which).
class NotATerminal : public std::runtime_error {
 public:
  NotATerminal() : std::runtime_error("standard input and output must be a terminal") {}
  explicit NotATerminal(const std::string& reason) : std::runtime_error(reason) {}
};

// Shows a Screen on a real terminal through ncurses and reads its keys: the bytes of standard
// input through the KeyDecoder. The 80 x 25 canvas stands in the middle of the window, the rest
// painted in the border colour. The terminal enters program mode at the first frame shown, after
// a check that it can show the screen, and is given back by finish, by the destructor, or before
// any signal ends the program.
class Terminal : public Keyboard, public Display {
 public:
  explicit Terminal(const Screen& screen) : screen_(screen) {}
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::string nextKey() override;
  void pause(std::chrono::milliseconds duration) override;

  // Sends what changed on the screen since the last frame.
  void present() override;
  // Gives the terminal back in its normal mode. With leaveText, the screen's rows down to the
  // cursor are left on the cleared terminal, above the shell prompt.
  void finish(bool leaveText);
  // Leaves program mode for another program that uses the terminal; resume comes back in the
  // program's own modes, whatever the other program left, and draws the screen again.
  void suspend();
  void resume();
  // The process group that has the terminal meanwhile (0 for none), and the program's own group,
  // to which the terminal goes back (0 when it has it already): a signal that ends this program
  // ends that job first, without waiting for it long, and takes the terminal back.
  static void noteForegroundJob(pid_t job, pid_t ownGroup);

 private:
  enum class Input { Nothing, Bytes, Resized };

  void start();
  bool tooSmall() const;
  void drawSizeMessage();
  void drawCanvas();
  void updateSize();
  // Waits up to timeoutMs (-1: without end) for bytes or a resize, and takes them in.
  Input waitForInput(int timeoutMs);
  // The next whole key, waiting for it.
  std::string readKey();

  const Screen& screen_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point lastByte_{};
  int resizeNotices_ = -1;  // the read end of the resize pipe
  bool started_ = false;
  bool finished_ = false;
  bool manyColours_ = false;
  bool unicodeLocale_ = true;
  int borderShown_ = -1;
  termios programModes_{};  // as they were when another program took the terminal
};

}  // namespace quillons
