#include "platform/system_pager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"

namespace quillons {
namespace {

std::optional<std::string> findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace

void SystemPager::show(const std::string& file) {
  std::vector<std::string> arguments;
  if (auto less = findOnPath("less")) {
    arguments = {*less, "-e", "-K", file};
  } else if (auto more = findOnPath("more")) {
    arguments = {*more, file};
  } else {
    fallback_.show(file);
    return;
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  terminal_.suspend();
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &previous);

  const pid_t child = fork();
  if (child == 0) {
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (child > 0) {
    Terminal::setForegroundChild(child);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Terminal::setForegroundChild(0);
  }

  sigaction(SIGINT, &previous, nullptr);
  terminal_.resume();
  if (child < 0) throw ProgramFault(errors::outOfMemory);
}

}  // namespace quillons
