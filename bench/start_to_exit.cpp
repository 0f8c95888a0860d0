// start_to_exit RUNS -- COMMAND ARGS... [-- COMMAND ARGS...]: runs each command RUNS times, in
// turns so that the machine's load falls alike on all, with its standard output to /dev/null, and
// prints for each the median time from fork to the end of the child in microseconds, one a line.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

double runOnce(char** command) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) std::exit(1);
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) _exit(127);
    execvp(command[0], command);
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "start_to_exit: %s did not succeed\n", command[0]);
    std::exit(1);
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  std::vector<char**> commands;
  for (int i = 2; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--") {
      argv[i] = nullptr;  // ends the command before it
      if (i + 1 < argc) commands.push_back(argv + i + 1);
    }
  }
  if (runs < 1 || commands.empty()) {
    std::fprintf(stderr, "usage: start_to_exit RUNS -- COMMAND ARGS... [-- COMMAND ARGS...]\n");
    return 2;
  }
  std::vector<std::vector<double>> times(commands.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t c = 0; c < commands.size(); ++c) times[c].push_back(runOnce(commands[c]));
  }
  for (std::vector<double>& each : times) {
    std::nth_element(each.begin(), each.begin() + runs / 2, each.end());
    std::printf("%.0f\n", each[static_cast<std::size_t>(runs / 2)]);
  }
  return 0;
}
