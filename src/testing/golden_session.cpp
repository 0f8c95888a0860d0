/*
 * Runs the whole program on a key script and compares the screen it leaves with an expected text.
 * A run ends either with the program's own end or with ScriptExhausted, and in both cases the
 * session keeps the screen and the last step for the test to look at. Both sides of a comparison
 * lose their trailing blanks first.
 */
#include "testing/golden_session.h"

#include <fmt/format.h>

#include "base/version.h"
#include "testing/recording_port.h"

namespace quillons {
namespace {

std::string trimmed(std::string text) {
  // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> expectedRows(std::string_view expected) {
  if (expected.starts_with('\n')) expected.remove_prefix(1);
  std::vector<std::string> rows;
  while (!expected.empty()) {
    const auto end = expected.find('\n');
    rows.push_back(trimmed(std::string(expected.substr(0, end))));
    if (end == std::string_view::npos) break;
    expected.remove_prefix(end + 1);
  }
  // Pads with empty rows, so that screenMatches can index a wanted row for every screen row.
  rows.resize(Screen::rowCount);
  return rows;
}

}  // namespace

GoldenSession::GoldenSession(std::vector<std::string> arguments, std::string_view keys,
                             std::span<const CatalogueItem> data, RecordingPort::Delivery delivery)
    : keyboard(keys),
      port(delivery),
      app({screen, keyboard, display}, printer, pager, std::move(arguments), data) {
  app.programName = "quill_ex";
}

void GoldenSession::run() {
  try {
    // The step is stored as it is entered, so it is still known when an exception ends the run.
    end_ = runProgram(app, [this](Step step) { step_ = step; });
    ended_ = true;
  } catch (const ScriptExhausted&) {
    ended_ = false;
  }
}

std::unique_ptr<GoldenSession> runSession(std::string_view keys,
                                          std::vector<std::string> arguments) {
  // Held by pointer because a session can be neither copied nor moved.
  auto session = std::make_unique<GoldenSession>(std::move(arguments), keys);
  session->run();
  return session;
}

testing::AssertionResult screenMatches(const Screen& screen, std::string_view expected) {
  const std::vector<std::string> want = expectedRows(expected);
  std::string report;
  bool same = true;
  for (int row = 1; row <= Screen::rowCount; ++row) {
    const std::string got = trimmed(screen.row(row));
    // Screen rows count from 1, the wanted rows from 0.
    const std::string& wanted = want[static_cast<std::size_t>(row - 1)];
    if (got != wanted) {
      same = false;
      report += fmt::format("row {:2} expected |{}|\n       actual   |{}|\n", row, wanted, got);
    }
  }
  if (same) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "screen differs:\n" << report;
}

std::string withVersion(std::string_view text) {
  constexpr std::string_view mark = "@VERSION@";
  std::string result(text);
  for (auto at = result.find(mark); at != std::string::npos; at = result.find(mark, at))
    result.replace(at, mark.size(), programVersion);
  return result;
}

}  // namespace quillons
