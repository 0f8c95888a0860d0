#include "platform/foreground_job.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quillons {
namespace {

// While it lives, SIGTTOU is ignored: the program hands the terminal to another process group and
// sets the terminal's modes and foreground group from outside it, which would otherwise stop it.
class ForeignTerminalAllowed {
 public:
  ForeignTerminalAllowed() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &previous_);
  }
  ~ForeignTerminalAllowed() { sigaction(SIGTTOU, &previous_, nullptr); }
  ForeignTerminalAllowed(const ForeignTerminalAllowed&) = delete;
  ForeignTerminalAllowed& operator=(const ForeignTerminalAllowed&) = delete;

 private:
  struct sigaction previous_ {};
};

// In the child: a process group of its own and every signal at its default, then the program once
// the parent says go (after it has given the job the terminal). Without the go, the parent is gone.
[[noreturn]] void becomeJob(int go, char** argv) {
  setpgid(0, 0);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) sigaction(signal, &standard, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  char byte = 0;
  ssize_t got;
  while ((got = read(go, &byte, 1)) < 0 && errno == EINTR) {
  }
  if (got == 1) execv(argv[0], argv);
  _exit(127);
}

// Until the job has ended. Nobody else brings back a job that stops, so it is continued; a job
// that stopped for want of the terminal while another group has it, or that cannot be continued,
// cannot go on and is killed.
void waitForJob(pid_t job) {
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (!WIFSTOPPED(status)) return;
    const int stop = WSTOPSIG(status);
    const bool lacksTerminal =
        (stop == SIGTTIN || stop == SIGTTOU) && tcgetpgrp(STDIN_FILENO) != job;
    if (lacksTerminal || killpg(job, SIGCONT) != 0) {
      if (killpg(job, SIGKILL) != 0) kill(job, SIGKILL);
    }
  }
}

}  // namespace

bool runForegroundJob(const std::vector<std::string>& arguments, Terminal& terminal) {
  std::vector<std::string> words = arguments;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const ForeignTerminalAllowed allowed;
  const pid_t ownGroup = tcgetpgrp(STDIN_FILENO);
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) return false;
  const pid_t job = fork();
  if (job == 0) {
    close(go[1]);
    becomeJob(go[0], argv.data());
  }
  close(go[0]);
  if (job < 0) {
    close(go[1]);
    return false;
  }
  setpgid(job, job);  // the job does the same: whichever runs first
  Terminal::noteForegroundJob(job, ownGroup);
  // Not a controlling terminal (ownGroup -1): no key on it makes a signal, and nobody need move.
  const bool handedOver = ownGroup > 0 && tcsetpgrp(STDIN_FILENO, job) == 0;
  terminal.suspend();
  if (write(go[1], "g", 1) != 1) {
    // The job has gone already; the wait below finds it.
  }
  close(go[1]);

  waitForJob(job);
  Terminal::noteForegroundJob(0, ownGroup);
  terminal.resume();
  if (handedOver) tcsetpgrp(STDIN_FILENO, ownGroup);
  Terminal::noteForegroundJob(0, 0);
  return true;
}

}  // namespace quillons
