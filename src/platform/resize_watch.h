#pragma once

namespace quillons {

// Tells when the terminal window has changed size. ncurses notices a SIGWINCH only when a read of
// its own is interrupted by it or finds no input, so a resize while the program is busy would wait
// for the next key (and a key read before it could be taken while the window is too small). A
// pipe that SIGWINCH writes to lets a wait for input watch for resizes as well.
//
// Starts the watch, after ncurses has installed its own handler, which is still called.
void watchResizes();
// Readable once the window has changed size since the last takeResize.
int resizeDescriptor();
// Empties the pipe; true when the window changed size since the last call.
bool takeResize();

}  // namespace quillons
