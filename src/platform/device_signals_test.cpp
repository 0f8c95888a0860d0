#include "platform/device_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace quillons {
namespace {

// Runs the check in a child with the signals as at program start, so that the test process keeps
// its own settings; the child's exit status is what the check returned.
int inChildAfterStartUp(int (*check)()) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    ignoreDeviceSignals();
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

TEST(DeviceSignals, AWriteToAPipeWithoutAReaderFailsWithEpipe) {
  EXPECT_EQ(inChildAfterStartUp([] {
              int ends[2];
              if (pipe(ends) != 0) return 2;
              close(ends[0]);
              const bool failed = write(ends[1], "x", 1) < 0 && errno == EPIPE;
              return failed ? 0 : 1;
            }),
            0);
}

TEST(DeviceSignals, AWriteBeyondTheFileSizeLimitFailsWithEfbig) {
  static std::string path;
  path = (std::filesystem::temp_directory_path() / ("quillons-fsize-" + std::to_string(getpid())))
             .string();
  EXPECT_EQ(inChildAfterStartUp([] {
              const rlimit limit{4, 4};
              if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
              const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
              if (file < 0) return 2;
              const bool failed =
                  write(file, "12345678", 8) == 4 && write(file, "9", 1) < 0 && errno == EFBIG;
              return failed ? 0 : 1;
            }),
            0);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quillons
