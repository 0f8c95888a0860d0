#include "platform/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/step.h"
#include "platform/size_notice.h"
#include "platform/terminal_check.h"
#include "platform/terminal_mapping.h"

namespace quillons {
namespace {

constexpr short borderPair = 200;
// Long enough for a sequence that a slow line splits, short enough that Escape feels immediate.
constexpr std::chrono::milliseconds escapeDelay{40};
constexpr std::string_view ctrlC = "\x03";

short cellPair(int foreground, int background, bool manyColours) {
  return static_cast<short>(1 + (manyColours ? foreground : foreground & 7) * 8 + background);
}

// What a signal handler needs to give the terminal back; set once when program mode starts.
// Only async-signal-safe calls may touch it, so it is plain data.
struct SavedTerminal {
  bool saved = false;
  volatile pid_t job = 0;       // the process group of a program that has the terminal meanwhile
  volatile pid_t ownGroup = 0;  // the group to give the terminal back to, while another has it
  termios modes{};
  char restore[256] = {};
  std::size_t restoreLength = 0;
  int resizeNotice = -1;  // the write end of the pipe that wakes the key reader on SIGWINCH
  struct sigaction beforeFault[NSIG] = {};
};
SavedTerminal savedTerminal;

// Signals whose default action ends the program, apart from SIGKILL and those a device raises
// (ignored from start-up): each gives the terminal back first.
constexpr int endingSignals[] = {
    SIGHUP,    SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
    SIGALRM,   SIGVTALRM, SIGPROF, SIGIO,   SIGXCPU,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// The program's own faults: the terminal is given back, then the fault takes its usual course
// (a core dump, or the sanitizers' report).
constexpr int faultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};

void appendCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  const std::size_t length = std::strlen(value);
  if (savedTerminal.restoreLength + length >= sizeof savedTerminal.restore) return;
  std::memcpy(savedTerminal.restore + savedTerminal.restoreLength, value, length);
  savedTerminal.restoreLength += length;
}

// Whether the job has ended within so many steps of 10 ms. Async-signal-safe.
bool reapedWithin(pid_t job, int steps) {
  const timespec step{0, 10'000'000};
  for (int i = 0; i < steps; ++i) {
    const pid_t reaped = waitpid(job, nullptr, WNOHANG);
    if (reaped == job || (reaped < 0 && errno != EINTR)) return true;
    nanosleep(&step, nullptr);
  }
  return false;
}

// A program that has the terminal ends first, so that it gives back its own modes before ours are
// set; a stopped one is continued so that it can. Within a second, whatever it does.
void endForegroundJob() {
  const pid_t job = savedTerminal.job;
  if (job <= 0) return;
  killpg(job, SIGTERM);
  killpg(job, SIGCONT);
  if (!reapedWithin(job, 50)) {
    killpg(job, SIGKILL);
    reapedWithin(job, 30);
  }
  savedTerminal.job = 0;
}

// Only async-signal-safe calls: it runs in signal handlers.
void restoreTerminal() {
  endForegroundJob();
  if (const pid_t ownGroup = savedTerminal.ownGroup; ownGroup > 0) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, nullptr);  // the terminal is taken back from outside its group
    tcsetpgrp(STDIN_FILENO, ownGroup);
    savedTerminal.ownGroup = 0;
  }
  if (savedTerminal.saved) {
    if (write(STDOUT_FILENO, savedTerminal.restore, savedTerminal.restoreLength) < 0) {
      // Nothing more can be done for a terminal that cannot be written to.
    }
    tcsetattr(STDIN_FILENO, TCSADRAIN, &savedTerminal.modes);
    savedTerminal.saved = false;
  }
}

extern "C" void restoreTerminalAndExit(int signal) {
  restoreTerminal();
  _exit(128 + signal);
}

extern "C" void restoreTerminalAndFault(int signal, siginfo_t* info, void*) {
  restoreTerminal();
  sigaction(signal, &savedTerminal.beforeFault[signal], nullptr);
  // A signal sent (kill, abort) is sent again; a faulting instruction faults again on return.
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

extern "C" void noteResize(int) {
  const int saved = errno;
  const char byte = 0;
  if (write(savedTerminal.resizeNotice, &byte, 1) < 0) {
    // The pipe is full: the reader is woken already.
  }
  errno = saved;
}

// A signal the program was started with ignored (nohup) stays ignored.
bool ignoredAtStart(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void installSignalHandlers() {
  struct sigaction ending {};
  ending.sa_handler = restoreTerminalAndExit;
  sigemptyset(&ending.sa_mask);
  auto catchEnding = [&](int signal) {
    if (!ignoredAtStart(signal)) sigaction(signal, &ending, nullptr);
  };
  for (int signal : endingSignals) catchEnding(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) catchEnding(signal);

  struct sigaction fault {};
  fault.sa_sigaction = restoreTerminalAndFault;
  fault.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&fault.sa_mask);
  for (int signal : faultSignals) sigaction(signal, &fault, &savedTerminal.beforeFault[signal]);
}

// Resizes wake the key reader through a pipe, so that no resize is lost between a check and the
// wait. Set before curses starts, which then leaves SIGWINCH alone.
int watchResizes() {
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
  savedTerminal.resizeNotice = ends[1];
  struct sigaction action {};
  action.sa_handler = noteResize;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, nullptr);
  return ends[0];
}

}  // namespace

Terminal::~Terminal() {
  finish(false);
}

void Terminal::noteForegroundJob(pid_t job, pid_t ownGroup) {
  savedTerminal.job = job;
  savedTerminal.ownGroup = ownGroup;
}

void Terminal::start() {
  if (started_) return;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) throw NotATerminal();
  if (auto refusal = terminalRefusal(std::getenv("TERM"))) throw NotATerminal(*refusal);
  savedTerminal.saved = tcgetattr(STDIN_FILENO, &savedTerminal.modes) == 0;
  resizeNotices_ = watchResizes();
  // Where the locale cannot show Unicode, line pieces come from the terminal's alternate set.
  const char* codeset = nl_langinfo(CODESET);
  unicodeLocale_ = strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
  initscr();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Every frame is sent whole, even with keys waiting: it must be on the terminal before a
  // slow step. Keys are read from standard input by the decoder, never by curses.
  typeahead(-1);
  if (has_colors()) {
    start_color();
    manyColours_ = COLORS >= 16 && COLOR_PAIRS > borderPair;
    for (int fg = 0; fg < (manyColours_ ? 16 : 8); ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        init_pair(cellPair(fg, bg, manyColours_), static_cast<short>(ansiColour(fg)),
                  static_cast<short>(ansiColour(bg)));
      }
    }
  }
  for (const char* capability : {"rmkx", "sgr0", "cnorm", "rmcup"}) appendCapability(capability);
  installSignalHandlers();
  started_ = true;
}

bool Terminal::tooSmall() const {
  return LINES < Screen::rowCount || COLS < Screen::columnCount;
}

void Terminal::drawSizeMessage() {
  bkgdset(' ' | A_NORMAL);
  erase();
  const std::vector<std::string> notice = sizeNotice(COLS, LINES);
  for (int row = 0; row < LINES && row < static_cast<int>(notice.size()); ++row) {
    const std::string& line = notice[static_cast<std::size_t>(row)];
    mvaddnstr(row, 0, line.c_str(), static_cast<int>(line.size()));
  }
  curs_set(0);
}

void Terminal::drawCanvas() {
  const int border = screen_.borderColour();
  if (border != borderShown_ && has_colors()) {
    const int shown = manyColours_ ? border : border & 7;
    init_pair(borderPair, static_cast<short>(ansiColour(shown)),
              static_cast<short>(ansiColour(shown)));
    borderShown_ = border;
  }
  bkgdset(' ' | COLOR_PAIR(borderPair));
  erase();

  const int top = (LINES - Screen::rowCount) / 2;
  const int left = (COLS - Screen::columnCount) / 2;
  for (int row = 1; row <= Screen::rowCount; ++row) {
    for (int column = 1; column <= Screen::columnCount; ++column) {
      const Cell& cell = screen_.cell(row, column);
      attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
      if (!manyColours_ && cell.foreground >= 8) attributes |= A_BOLD;
      const short pair = cellPair(cell.foreground, cell.background, manyColours_);
      if (const auto letter = unicodeLocale_ ? std::nullopt : lineDrawingOf(cell.character)) {
        mvaddch(top + row - 1, left + column - 1,
                NCURSES_ACS(*letter) | attributes | COLOR_PAIR(pair));
        continue;
      }
      const wchar_t text[2] = {static_cast<wchar_t>(unicodeOf(cell.character)), L'\0'};
      cchar_t shown;
      setcchar(&shown, text, attributes, pair, nullptr);
      mvadd_wch(top + row - 1, left + column - 1, &shown);
    }
  }

  const Cursor& cursor = screen_.cursor();
  curs_set(cursor.visible ? 1 : 0);
  move(top + cursor.row - 1, left + cursor.column - 1);
}

void Terminal::present() {
  if (finished_) return;
  start();
  if (tooSmall()) {
    drawSizeMessage();
  } else {
    drawCanvas();
  }
  refresh();
}

void Terminal::updateSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      is_term_resized(size.ws_row, size.ws_col)) {
    resize_term(size.ws_row, size.ws_col);
    clearok(curscr, TRUE);  // what the terminal made of the old frame is unknown
  }
}

Terminal::Input Terminal::waitForInput(int timeoutMs) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {resizeNotices_, POLLIN, 0}};
  const int ready = poll(watched, resizeNotices_ >= 0 ? 2 : 1, timeoutMs);
  if (ready < 0) {
    if (errno == EINTR) return Input::Nothing;
    throw TerminalLost();
  }
  if (ready == 0) return Input::Nothing;
  if (resizeNotices_ >= 0 && (watched[1].revents & POLLIN)) {
    char notices[64];
    while (read(resizeNotices_, notices, sizeof notices) > 0) {
    }
    updateSize();
    return Input::Resized;
  }
  if (watched[0].revents & POLLIN) {
    char bytes[256];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
      lastByte_ = std::chrono::steady_clock::now();
      return Input::Bytes;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Input::Nothing;
    throw TerminalLost();  // end of input, or the terminal has hung up
  }
  if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw TerminalLost();
  return Input::Nothing;
}

std::string Terminal::readKey() {
  for (;;) {
    if (std::optional<std::string> key = decoder_.nextKey()) {
      if (!tooSmall()) return *key;
      // Nothing typed counts while the screen cannot be seen, but the way out the notice names.
      if (*key == "Q" || *key == "q" || *key == ctrlC) throw FarewellRequested();
      continue;
    }
    int timeoutMs = -1;
    if (decoder_.waitingForMore()) {
      const auto left = escapeDelay - (std::chrono::steady_clock::now() - lastByte_);
      if (left <= std::chrono::steady_clock::duration::zero()) {
        decoder_.escapeDelayExpired();
        continue;
      }
      timeoutMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }
    switch (waitForInput(timeoutMs)) {
      case Input::Resized:
        present();
        break;
      case Input::Nothing:
      case Input::Bytes:
        break;
    }
  }
}

std::string Terminal::nextKey() {
  if (finished_) throw TerminalLost();
  present();
  return readKey();
}

void Terminal::pause(std::chrono::milliseconds duration) {
  present();
  napms(static_cast<int>(duration.count()));
}

void Terminal::suspend() {
  if (!started_) return;
  tcgetattr(STDIN_FILENO, &programModes_);
  endwin();
}

void Terminal::resume() {
  if (!started_) return;
  // The other program may have been killed or stopped in its own modes.
  tcsetattr(STDIN_FILENO, TCSADRAIN, &programModes_);
  refresh();
  updateSize();  // the other program may have seen the window change
  present();
}

void Terminal::finish(bool leaveText) {
  if (finished_) return;
  finished_ = true;
  if (started_) {
    endwin();
    savedTerminal.saved = false;
  }
  if (!leaveText) return;

  const Cursor& cursor = screen_.cursor();
  const int lastRow = (cursor.column > 1 || cursor.pastEnd) ? cursor.row : cursor.row - 1;
  std::string text = isatty(STDOUT_FILENO) ? "\x1b[H\x1b[2J" : "";
  for (int row = 1; row <= lastRow; ++row) {
    std::string line = screen_.row(row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  fputs(text.c_str(), stdout);
  fflush(stdout);
}

}  // namespace quillons
