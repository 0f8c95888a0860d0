#pragma once

#include <sys/types.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/key_decoder.h"
#include "console/keyboard.h"
#include "console/screen.h"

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
class Terminal : public Keyboard {
 public:
  explicit Terminal(const Screen& screen) : screen_(screen) {}
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::string pollKey() override;
  std::string nextKey() override;
  void pause(std::chrono::milliseconds duration) override;

  // Sends what changed on the screen since the last frame.
  void present() override;
  // Gives the terminal back in its normal mode. With leaveText, the screen's rows down to the
  // cursor are left on the cleared terminal, above the shell prompt.
  void finish(bool leaveText);
  // Leaves program mode for another program that uses the terminal; resume comes back.
  void suspend();
  void resume();
  // The program that has the terminal while suspended (0 for none): a signal that ends this
  // program ends it first.
  static void setForegroundChild(pid_t child);

 private:
  enum class Input { Nothing, Bytes, Resized };

  void start();
  bool tooSmall() const;
  void drawSizeMessage();
  void drawCanvas();
  void updateSize();
  // Waits up to timeoutMs (-1: without end) for bytes or a resize, and takes them in.
  Input waitForInput(int timeoutMs);
  // The next key; without wait, an empty text when none is whole yet.
  std::string readKey(bool wait);

  const Screen& screen_;
  KeyDecoder decoder_;
  std::chrono::steady_clock::time_point lastByte_{};
  int resizeNotices_ = -1;  // the read end of the resize pipe
  bool started_ = false;
  bool finished_ = false;
  bool manyColours_ = false;
  int borderShown_ = -1;
};

}  // namespace quillons
