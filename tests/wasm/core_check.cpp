// The whole program on an in-memory console, with nothing but the core: the typical request from
// the title screen to the farewell, printed to a port that writes to standard output. Built both
// natively and with em++ (run by node); the two outputs must be the same bytes.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "app/app.h"

namespace {

using namespace quillons;

class KeyList : public Keyboard {
 public:
  KeyList(const Screen& screen, std::deque<std::string> keys) : screen_(screen), keys_(keys) {}
  std::string nextKey() override {
    if (keys_.empty()) throw std::runtime_error("out of keys");
    std::string key = keys_.front();
    keys_.pop_front();
    if (key == "P") showScreen();  // the results as the user sees them before printing
    return key;
  }
  void pause(std::chrono::milliseconds) override {}
  void showScreen() const {
    for (int row = 1; row <= Screen::rowCount; ++row) std::printf("%s\n", screen_.row(row).c_str());
  }

 private:
  const Screen& screen_;
  std::deque<std::string> keys_;
};

class StandardOutputPort : public PrinterPort {
 public:
  void send(unsigned char byte) override {
    std::putchar(byte);
    ++taken_;
  }
  int status() override { return readyStatus; }
  std::uint64_t bytesTaken() const override { return taken_; }

 private:
  std::uint64_t taken_ = 0;
};

class NoPager : public Pager {
 public:
  void show(std::string_view) override {}
};

}  // namespace

int main() {
  Screen screen;
  KeyList keyboard(screen,
                   {"\r", "2", "2", "4", "0", "0", "\r", "1", "1", "5", "0", "\r", "P", "N", "Q"});
  UnwatchedDisplay display;
  StandardOutputPort port;
  Printer printer(port);
  NoPager pager;
  App app({screen, keyboard, display}, printer, pager, {});
  app.today = [] { return std::string("12-20-2026"); };
  const ProgramEnd end = runProgram(app);
  keyboard.showScreen();
  std::printf("exit status %d\n", end.exitStatus);
  return end.exitStatus;
}
