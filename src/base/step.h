#pragma once

#include <stdexcept>
#include <string>

namespace quillons {

// The steps of the program loop: every screen returns the step that comes next.
enum class Step {
  StartUp,
  Menu,
  Instructions,
  Readme,
  JobEntry,
  Results,        // clear the screen, then draw the results
  RedrawResults,  // draw the results over what the screen shows
  Print,
  Farewell,
  End,
};

// Raised by a keyboard where the user asks to end the program and no screen reads the key (Q on a
// terminal's notice that its window is too small): the program loop goes on at the farewell.
class FarewellRequested : public std::runtime_error {
 public:
  FarewellRequested() : std::runtime_error("the user asked to end the program") {}
};

// How the program ends: its exit status, whether what is on the screen stays visible above the
// shell prompt, and the error report for standard error (empty when there is none).
struct ProgramEnd {
  int exitStatus = 0;
  bool leaveScreen = false;
  std::string errorReport;
};

}  // namespace quillons
