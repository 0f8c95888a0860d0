/*
 * Runs the whole program on one fuzz input, with a scripted keyboard and a recording printer port.
 * The first five bytes choose the command line, the printer fault with its place, and the printer
 * status; the bytes from the sixth on become keys. runProgram announces each step to
 * CheckingKeyboard, which checks the screen, the cursor and the printer time-out whenever the
 * program asks for a key or pauses. A run finishes with a ProgramEnd, which is checked against the
 * chosen fault, or by running out of keys.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/errors.h"
#include "console/keyboard.h"
#include "fuzz/harness.h"
#include "printer/printer_port.h"
#include "testing/recording_port.h"
#include "testing/scripted_keyboard.h"

namespace quillons {
namespace {

// The empty text stands for a run without arguments. The others mix accepted colours, refused
// colours and the usage text.
constexpr std::array<const char*, 10> commandLines = {"",
                                                      "/?",
                                                      "/? ",
                                                      "15 01 14 05",
                                                      "07 00 15 04",
                                                      "01 09 14 05",
                                                      ".5 00 14 05",
                                                      "AB CD EF GH",
                                                      "16 01 14 05",
                                                      "15 01 14 5 "};
// 0 means that the printer doesn't fail.
constexpr std::array<int, 6> faults = {0,
                                       errors::deviceTimeout,
                                       errors::deviceFault,
                                       errors::outOfPaper,
                                       errors::deviceIoError,
                                       errors::deviceUnavailable};
// readyStatus stands here twice so that half of the byte values give a ready printer.
constexpr std::array<int, 4> statuses = {PrinterPort::readyStatus, PrinterPort::readyStatus, 208,
                                         0};
constexpr std::array<unsigned char, 20> scanCodes = {
    keys::up,     keys::down, keys::left,   keys::right,
    keys::home,   keys::end,  keys::pageUp, keys::pageDown,
    keys::insert, keys::del,  59,           60,
    61,           62,         63,           64,
    65,           66,         67,           68};
// Bounds the length of one run, since each key costs a check of the whole screen.
constexpr std::size_t maxKeys = 4000;

// One key for each input byte: characters as they are, high bytes as scan codes, ENTER storms
// and digits, so that short inputs reach every screen.
std::string keyOf(std::uint8_t byte) {
  // A newline becomes a carriage return, so a seed written as plain text can press ENTER.
  if (byte < 0x80) return std::string(1, static_cast<char>(byte == '\n' ? '\r' : byte));
  // Bytes 0x80 to 0x93 pick one of the 20 scan codes. From there 0x94 to 0xBF are ENTER, and the
  // rest are digits: 0xC0 gives 0, 0xCA gives 0 again and 0xFF gives 3.
  if (byte < 0x80 + scanCodes.size()) return keys::scan(scanCodes[byte - 0x80]);
  if (byte < 0xC0) return keys::enter;
  return std::string(1, static_cast<char>('0' + (byte - 0xC0) % 10));
}

// Checks the screen and the state each time the program asks for a key.
class CheckingKeyboard : public Keyboard {
 public:
  // The screen and the port are held by reference, so both must outlive the keyboard.
  CheckingKeyboard(std::deque<std::string> keys, const Screen& screen, const PrinterPort& port)
      : keys_(std::move(keys)), screen_(screen), port_(port) {}
  // The step the program entered last, as runProgram tells it.
  void entering(Step step) { step_ = step; }

  std::string nextKey() override {
    // The check comes before the test for an empty script, so the screen on which the keys run out
    // is checked as well.
    check();
    if (keys_.empty()) throw ScriptExhausted();
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }
  // Returns at once, so a run takes no real time, but the screen must be right during a pause too.
  void pause(std::chrono::milliseconds) override { check(); }

 private:
  void check() const {
    const Cursor& cursor = screen_.cursor();
    fuzzRequire(cursor.row >= 1 && cursor.row <= Screen::rowCount, "cursor row inside the screen");
    fuzzRequire(cursor.column >= 1 && cursor.column <= Screen::columnCount,
                "cursor column inside the screen");
    for (int row = 1; row <= Screen::rowCount; ++row) {
      for (int column = 1; column <= Screen::columnCount; ++column) {
        const Cell& cell = screen_.cell(row, column);
        fuzzRequire(cell.foreground <= 15 && cell.background <= 7, "every cell in a valid colour");
      }
    }
    fuzzRequire(port_.timeout() == PrinterPort::systemTimeout,
                "the time-out setting restored while waiting for a key");
    // Empty until runProgram announces its first step.
    if (step_) {
      const Step step = *step_;
      fuzzRequire(step != Step::End, "a key read after the end");
      // Relies on the order of the Step values, with StartUp first and Farewell last among the
      // screens.
      fuzzRequire(step >= Step::StartUp && step <= Step::Farewell,
                  "the program in one of its screens");
      fuzzRequire(showsItsScreen(step), "the screen shows the step that waits for the key");
    }
  }

  bool rowHas(int row, std::string_view text) const {
    return screen_.row(row).find(text) != std::string::npos;
  }
  bool anyRowHas(std::string_view text) const {
    for (int row = 1; row <= Screen::rowCount; ++row) {
      if (rowHas(row, text)) return true;
    }
    return false;
  }
  // What each screen always shows while it waits for a key, its boxes included.
  bool showsItsScreen(Step step) const {
    // Farewell has no case, so it falls to the default and fails: the program may not wait for a
    // key or pause there.
    switch (step) {
      case Step::StartUp:
        return rowHas(17, " Press ENTER to continue ");
      case Step::Menu:
        return rowHas(13, "1) (R)ead Instructions");
      case Step::Instructions:
        return rowHas(24, "(Q)uit  -  (M)ore");
      case Step::Readme:
        return rowHas(10, "Press CTRL+C anytime to return to QUILLONS.");
      case Step::JobEntry:
        // 0xDA is the upper left corner of a single-line box in code page 437. Testing the cell
        // shows that the box itself is drawn, not just the prompt.
        return rowHas(24, "(Q)uit") && screen_.cell(3, 10).character == 0xDA;
      case Step::Results:
      case Step::RedrawResults:
        return anyRowHas("Do another (Y/N) - (P)rint table");
      case Step::Print:
        // Printing waits either in its box or under the fatal message, so one of the two is
        // enough.
        return screen_.cell(11, 10).character == 0xDA ||
               anyRowHas("There has been a fatal error with the printer");
      default:
        return false;
    }
  }

  std::deque<std::string> keys_;
  const Screen& screen_;
  const PrinterPort& port_;
  std::optional<Step> step_;
};

}  // namespace

// Aborts instead of throwing, so that no catch in the code being run can swallow a broken rule.
// The rule goes to stderr first, as the only word on what failed.
void fuzzRequire(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", rule);
  std::abort();
}

void fuzzProgram(const std::uint8_t* data, std::size_t size) {
  // The five setting bytes must be there before they are read. An input of exactly five bytes runs
  // with no keys.
  if (size < 5) return;
  std::vector<std::string> arguments;
  // Values 0 to 199 pick from the table, 20 for each entry: 47 gives entry 7, "AB CD EF GH".
  // Values 200 to 255 take the command line from the input.
  if (data[0] < commandLines.size() * 20) {
    // The empty entry adds no argument at all, which differs from passing one empty argument.
    if (*commandLines[data[0] % commandLines.size()] != '\0')
      arguments.push_back(commandLines[data[0] % commandLines.size()]);
  } else {
    // A command line of the input's own: the bytes up to the first NUL, at most 16.
    std::string text;
    // These bytes are not used up: the key script below starts at byte 5 as well.
    for (std::size_t i = 5; i < size && i < 21 && data[i] != 0; ++i)
      text += static_cast<char>(data[i]);
    arguments.push_back(text);
  }
  // The low byte comes first, so 0x01 then 0x02 fails at byte 513. The range is 0 to 65535.
  const std::size_t failAt = static_cast<std::size_t>(data[1]) | static_cast<std::size_t>(data[2])
                                                                     << 8;
  const int fault = faults[data[3] % faults.size()];
  const int status = statuses[data[4] % statuses.size()];

  std::deque<std::string> keyScript;
  for (std::size_t i = 5; i < size && keyScript.size() < maxKeys; ++i)
    keyScript.push_back(keyOf(data[i]));

  Screen screen;
  RecordingPort port;
  port.setStatus(status);
  // Without a fault, failAt is never set on the port and its value has no effect.
  if (fault != 0) port.failAt(failAt, fault);
  Printer printer(port);
  CheckingKeyboard keyboard(std::move(keyScript), screen, port);
  UnwatchedDisplay display;
  // Returns at once, so reading the documentation takes no keys from the script.
  struct NoPager : Pager {
    void show(std::string_view) override {}
  } pager;
  App app({screen, keyboard, display}, printer, pager, arguments);
  // A fixed date keeps a run repeatable: the same input gives the same report on a later day.
  app.today = [] { return std::string("12-20-2026"); };
  app.programName = "quill_ex";

  try {
    // The keyboard must know the step before that step asks for its first key, or it would check
    // against the previous screen.
    const ProgramEnd end = runProgram(app, [&](Step step) { keyboard.entering(step); });
    fuzzRequire(port.timeout() == PrinterPort::systemTimeout,
                "the time-out setting restored at the end");
    if (end.exitStatus == 0) {
      fuzzRequire(end.leaveScreen && end.errorReport.empty(),
                  "a clean end leaves its screen and no report");
    } else {
      fuzzRequire(end.exitStatus == 1, "a fatal end has status 1");
      // The other faults in the table must leave the program running to an ordinary end.
      fuzzRequire(fault == errors::deviceIoError,
                  "only an unrecoverable printer error ends the program");
      // failAt counts the bytes accepted before the fault, so with 513 the port must hold exactly
      // 513.
      fuzzRequire(port.bytes().size() == failAt,
                  "a fatal fault stops the report at the failing byte");
      fuzzRequire(end.errorReport == "quill_ex: Device I/O error (error 57)",
                  "the fatal report names the error");
    }
  } catch (const ScriptExhausted&) {
    // Running out of keys is an ordinary way to stop. The exception unwinds through the program,
    // and the time-out must be restored on that path too.
    fuzzRequire(port.timeout() == PrinterPort::systemTimeout,
                "the time-out setting restored when the keys ran out");
  }
}

}  // namespace quillons
