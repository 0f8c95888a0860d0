// peak_memory [--status N] COMMAND ARGS...: runs the command with its standard output to /dev/null
// and prints its peak resident memory in MB, as the kernel counts it for a child that has ended.
// The command must end with status N (0 unless given): a refusal can be measured too.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  int expected = 0;
  if (argc > 2 && std::strcmp(argv[1], "--status") == 0) {
    expected = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_memory [--status N] COMMAND ARGS...\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) _exit(127);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != expected) {
    std::fprintf(stderr, "peak_memory: %s did not end with status %d\n", argv[1], expected);
    return 1;
  }
  std::printf("%.1f\n", static_cast<double>(usage.ru_maxrss) / 1024);  // ru_maxrss is in KiB
  return 0;
}
