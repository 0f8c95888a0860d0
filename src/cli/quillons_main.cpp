#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <ostream>

#include "cli/commands.h"
#include "cli/output_stream.h"
#include "cli/progress.h"

namespace {

// A signal that ends the tool takes its progress line with it, then ends it as it would have.
void endBySignal(int signal) {
  quillons::clearProgressAfterSignal();
  std::raise(signal);  // once the handler returns, with the default action again
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away makes the next write fail with EPIPE, which the tool takes as the end
  // of its output, and a file-size limit makes it fail with EFBIG, which it reports: neither is a
  // signal that ends the tool midway.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  quillons::ProgressDisplay progress;
  if (::isatty(STDERR_FILENO) == 1) {
    progress.terminal = &std::cerr;
    progress.outputOnTerminal = ::isatty(STDOUT_FILENO) == 1;
    progress.columns = [] {
      winsize size{};
      return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? static_cast<int>(size.ws_col) : 0;
    };
    struct sigaction ending {};
    ending.sa_handler = endBySignal;
    ending.sa_flags = SA_RESETHAND;
    sigemptyset(&ending.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      struct sigaction before {};
      // A signal the tool was started to ignore stays ignored.
      if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
        ::sigaction(signal, &ending, nullptr);
    }
  }
  quillons::DescriptorBuffer standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  return quillons::runQuillons(argc, argv, out, std::cerr, progress);
}
