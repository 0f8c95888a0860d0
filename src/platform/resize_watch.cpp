#include "platform/resize_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quillons {
namespace {

// Only async-signal-safe calls touch these once the handler is installed.
int resizePipe[2] = {-1, -1};
struct sigaction chained {};

extern "C" void noteResize(int signal) {
  const int saved = errno;
  const char byte = 0;
  if (write(resizePipe[1], &byte, 1) < 0) {
    // A full pipe already says that the window changed.
  }
  errno = saved;
  if ((chained.sa_flags & SA_SIGINFO) == 0 && chained.sa_handler != SIG_DFL &&
      chained.sa_handler != SIG_IGN) {
    chained.sa_handler(signal);
  }
}

}  // namespace

void watchResizes() {
  if (resizePipe[0] >= 0) return;
  if (pipe2(resizePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then resizes wait for a key
  struct sigaction action {};
  action.sa_handler = noteResize;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, nullptr, &chained);
  sigaction(SIGWINCH, &action, nullptr);
}

int resizeDescriptor() {
  return resizePipe[0];
}

bool takeResize() {
  if (resizePipe[0] < 0) return false;
  bool resized = false;
  char bytes[64];
  while (read(resizePipe[0], bytes, sizeof bytes) > 0) resized = true;
  return resized;
}

}  // namespace quillons
