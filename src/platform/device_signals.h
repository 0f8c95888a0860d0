#pragma once

namespace quillons {

// A write to a pipe or FIFO whose reader has gone (SIGPIPE) or beyond the file-size limit
// (SIGXFSZ) must fail with EPIPE or EFBIG, which the printer ports report as error numbers,
// instead of ending the program with the terminal in program mode. Called once at start-up, for
// the whole run.
void ignoreDeviceSignals();

}  // namespace quillons
