#pragma once

#include <sys/types.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"

namespace quillons {

// The terminal went away under the program (its input closed or failed).
class TerminalLost : public std::runtime_error {
 public:
  TerminalLost() : std::runtime_error("the terminal has gone away") {}
};

// The program was started without a terminal to draw on and read from.
class NotATerminal : public std::runtime_error {
 public:
  NotATerminal() : std::runtime_error("standard input and output must be a terminal") {}
};

// Shows a Screen on a real terminal through ncurses and reads its keys. The 80 x 25 canvas stands
// in the middle of the window, the rest painted in the border colour. The terminal enters program
// mode at the first frame shown and is given back by finish, by the destructor, or on SIGTERM,
// SIGHUP, SIGINT and SIGQUIT.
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
  void start();
  bool tooSmall() const;
  void drawSizeMessage();
  void drawCanvas();
  std::optional<std::string> readKey(bool wait);
  // Waits until a key can be read (true) or the window has changed size and been drawn again.
  bool waitForInput();
  // Takes a resize that has happened into the window size ncurses draws in.
  void followResize();

  const Screen& screen_;
  bool started_ = false;
  bool finished_ = false;
  bool manyColours_ = false;
  int borderShown_ = -1;
};

}  // namespace quillons
