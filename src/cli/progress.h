#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace quillons {

// Where a long command may show how far it has come.
struct ProgressDisplay {
  std::ostream* terminal = nullptr;  // standard error when it is a terminal; none shows nothing
  // Standard output is a terminal as well: rows written there as they come show themselves, and
  // a progress line among them would break them.
  bool outputOnTerminal = false;
  std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
  std::function<int()> columns = [] { return 0; };  // the terminal's width, 0 when unknown

  // The display for a command that writes its rows to standard output as it computes them.
  ProgressDisplay besideRowsOnOutput() const;
};

// The progress of a command that runs longer than about a second: one line on the terminal with
// what is done of all, the rate and the time left, rewritten in place a few times a second and
// cleared at the end, also when the command ends by an exception. The writer's side calls update
// as often as it likes: all it costs is a look at the clock.
class ProgressMeter {
 public:
  ProgressMeter(const ProgressDisplay& display, std::uint64_t total, std::string_view unit);
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;
  ~ProgressMeter();

  void update(std::uint64_t done);

 private:
  void draw(std::uint64_t done, double seconds);
  void clear();

  const ProgressDisplay& display_;
  std::uint64_t total_;
  std::string unit_;
  std::chrono::steady_clock::time_point start_, nextDraw_;
  std::size_t shown_ = 0;  // the width of the line on the terminal, 0 while none is
};

// The line that the meter shows: "quillons: 12000000 of 25000000 rows (48%), 8.2M rows/s, 2 s
// left".
std::string progressLine(std::uint64_t done, std::uint64_t total, std::string_view unit,
                         double seconds);

// Clears a progress line left on standard error by a signal that ends the tool; safe in a signal
// handler.
void clearProgressAfterSignal();

}  // namespace quillons
