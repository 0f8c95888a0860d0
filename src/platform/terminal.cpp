#include "platform/terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "base/code_page.h"
#include "platform/resize_watch.h"
#include "platform/terminal_mapping.h"

namespace quillons {
namespace {

constexpr short borderPair = 200;

short cellPair(int foreground, int background, bool manyColours) {
  return static_cast<short>(1 + (manyColours ? foreground : foreground & 7) * 8 + background);
}

// What a signal handler needs to give the terminal back; set once when program mode starts.
// Only async-signal-safe calls may touch it, so it is plain data.
struct SavedTerminal {
  bool saved = false;
  volatile pid_t child = 0;  // a program that has the terminal meanwhile, such as the pager
  termios modes{};
  char restore[256] = {};
  std::size_t restoreLength = 0;
};
SavedTerminal savedTerminal;

void appendCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  const std::size_t length = std::strlen(value);
  if (savedTerminal.restoreLength + length >= sizeof savedTerminal.restore) return;
  std::memcpy(savedTerminal.restore + savedTerminal.restoreLength, value, length);
  savedTerminal.restoreLength += length;
}

extern "C" void restoreTerminalAndExit(int signal) {
  // A program that has the terminal ends first, so that it gives back its own modes before ours.
  if (const pid_t child = savedTerminal.child; child > 0) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  if (savedTerminal.saved) {
    if (write(STDOUT_FILENO, savedTerminal.restore, savedTerminal.restoreLength) < 0) {
      // Nothing more can be done for a terminal that cannot be written to.
    }
    tcsetattr(STDIN_FILENO, TCSADRAIN, &savedTerminal.modes);
  }
  _exit(128 + signal);
}

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = restoreTerminalAndExit;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(signal, &action, nullptr);
}

}  // namespace

Terminal::~Terminal() {
  finish(false);
}

void Terminal::setForegroundChild(pid_t child) {
  savedTerminal.child = child;
}

void Terminal::start() {
  if (started_) return;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) throw NotATerminal();
  savedTerminal.saved = tcgetattr(STDIN_FILENO, &savedTerminal.modes) == 0;
  initscr();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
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
  watchResizes();
  started_ = true;
}

bool Terminal::tooSmall() const {
  return LINES < Screen::rowCount || COLS < Screen::columnCount;
}

void Terminal::drawSizeMessage() {
  bkgdset(' ' | A_NORMAL);
  erase();
  const std::string message = "QUILL_EX needs a terminal of at least 80 x 25; this one is " +
                              std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
  mvaddnstr(0, 0, message.c_str(), static_cast<int>(message.size()));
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
      const wchar_t text[2] = {static_cast<wchar_t>(unicodeOf(cell.character)), L'\0'};
      cchar_t shown;
      setcchar(&shown, text, attributes, cellPair(cell.foreground, cell.background, manyColours_),
               nullptr);
      mvadd_wch(top + row - 1, left + column - 1, &shown);
    }
  }

  const Cursor& cursor = screen_.cursor();
  curs_set(cursor.visible ? 1 : 0);
  move(top + cursor.row - 1, left + cursor.column - 1);
}

void Terminal::followResize() {
  if (!takeResize()) return;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

void Terminal::present() {
  if (finished_) return;
  start();
  followResize();
  if (tooSmall()) {
    drawSizeMessage();
  } else {
    drawCanvas();
  }
  refresh();
}

bool Terminal::waitForInput() {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {resizeDescriptor(), POLLIN, 0}};
  if (poll(watched, 2, -1) < 0) {
    if (errno != EINTR) throw TerminalLost();
    return false;
  }
  if (watched[1].revents & POLLIN) {
    present();  // in the new size, before any key is read
    return false;
  }
  if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw TerminalLost();
  return (watched[0].revents & POLLIN) != 0;
}

std::optional<std::string> Terminal::readKey(bool wait) {
  // Keys that ncurses holds already come first; only when it has none does the program wait, and
  // it waits itself, so that a resize is seen at once wherever it happened.
  timeout(0);
  wint_t key = 0;
  int status = wget_wch(stdscr, &key);
  if (status == ERR && wait) {
    if (!waitForInput()) return std::nullopt;
    timeout(-1);  // the rest of a sequence or a character may still be on its way
    status = wget_wch(stdscr, &key);
  }
  if (status == KEY_CODE_YES && key == KEY_RESIZE) {
    present();
    return std::nullopt;
  }
  if (status == ERR) return wait ? std::nullopt : std::optional<std::string>("");
  if (tooSmall()) return std::nullopt;  // nothing typed counts while the screen cannot be seen
  return programKey(status, key);
}

std::string Terminal::pollKey() {
  if (finished_) return "";
  start();
  for (;;) {
    if (auto key = readKey(false)) return *key;
  }
}

std::string Terminal::nextKey() {
  if (finished_) throw TerminalLost();
  present();
  for (;;) {
    if (auto key = readKey(true)) return *key;
  }
}

void Terminal::pause(std::chrono::milliseconds duration) {
  present();
  napms(static_cast<int>(duration.count()));
}

void Terminal::suspend() {
  if (started_) endwin();
}

void Terminal::resume() {
  if (!started_) return;
  refresh();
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
