#include "cli/progress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace quillons {
namespace {

using namespace std::chrono_literals;

// A line shows only once a command has run this long, and changes at most this often.
constexpr auto firstDraw = 1s;
constexpr auto betweenDraws = 250ms;

// The width of the line on standard error, for a signal handler to clear it: the one meter of a
// run sets it.
std::atomic<std::size_t> shownOnStandardError{0};

std::string rateText(double perSecond) {
  if (perSecond >= 1e6) return fmt::format("{:.1f}M", perSecond / 1e6);
  if (perSecond >= 1e4) return fmt::format("{:.1f}k", perSecond / 1e3);
  return fmt::format("{:.0f}", perSecond);
}

std::string durationText(double seconds) {
  const auto whole = static_cast<long long>(std::ceil(seconds));
  if (whole < 60) return fmt::format("{} s", whole);
  if (whole < 3600) return fmt::format("{} min {:02} s", whole / 60, whole % 60);
  return fmt::format("{} h {:02} min", whole / 3600, whole % 3600 / 60);
}

}  // namespace

ProgressDisplay ProgressDisplay::besideRowsOnOutput() const {
  ProgressDisplay display = *this;
  if (outputOnTerminal) display.terminal = nullptr;
  return display;
}

std::string progressLine(std::uint64_t done, std::uint64_t total, std::string_view unit,
                         double seconds) {
  std::string line = fmt::format("quillons: {} of {} {} ({}%)", done, total, unit,
                                 total == 0 ? 100 : done * 100 / total);
  if (done > 0 && seconds > 0) {
    const double rate = static_cast<double>(done) / seconds;
    line += fmt::format(", {} {}/s, {} left", rateText(rate), unit,
                        durationText(static_cast<double>(total - done) / rate));
  }
  return line;
}

ProgressMeter::ProgressMeter(const ProgressDisplay& display, std::uint64_t total,
                             std::string_view unit)
    : display_(display), total_(total), unit_(unit) {
  if (display_.terminal) {
    start_ = display_.clock();
    nextDraw_ = start_ + firstDraw;
  }
}

ProgressMeter::~ProgressMeter() {
  clear();
}

void ProgressMeter::update(std::uint64_t done) {
  if (!display_.terminal || done >= total_) return;
  const auto now = display_.clock();
  if (now < nextDraw_) return;
  nextDraw_ = now + betweenDraws;
  draw(done, std::chrono::duration<double>(now - start_).count());
}

void ProgressMeter::draw(std::uint64_t done, double seconds) {
  std::string line = progressLine(done, total_, unit_, seconds);
  // A line as wide as the terminal would wrap, and the carriage return would then rewrite only
  // its last row.
  const int columns = display_.columns();
  if (columns > 1) line.resize(std::min(line.size(), static_cast<std::size_t>(columns - 1)));
  const std::size_t width = line.size();
  if (width < shown_) line.append(shown_ - width, ' ');  // over the end of the longer line before
  shown_ = width;
  shownOnStandardError = width;
  *display_.terminal << '\r' + line << std::flush;
}

void ProgressMeter::clear() {
  if (shown_ == 0) return;
  *display_.terminal << '\r' + std::string(shown_, ' ') + '\r' << std::flush;
  shown_ = 0;
  shownOnStandardError = 0;
}

void clearProgressAfterSignal() {
  static constexpr char blanks[] =
      "                                                              "
      "                                                              "
      "                                                              "
      "                                                  ";
  std::size_t width = shownOnStandardError.load();
  if (width == 0) return;
  width = std::min(width, sizeof blanks - 1);
  // Nothing can be done here about a write that fails: the tool is ending.
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, "\r", 1);
  written = ::write(STDERR_FILENO, blanks, width);
  written = ::write(STDERR_FILENO, "\r", 1);
}

}  // namespace quillons
