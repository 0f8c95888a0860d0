/*
 * Checks on twelve waiting screens that an unlisted key has no effect, by playing pairs of scripts
 * that differ only in those keys and comparing what they leave. Each script starts a fresh
 * session, so the two runs of a pair share no state. No expected screens are stored here: the run
 * without the unlisted keys is the expectation.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testing/golden_session.h"

namespace quillons {
namespace {

// The screen, cursor and step a session stopped or ended at.
std::string snapshot(const GoldenSession& session) {
  // Holds the characters, the cursor, the step and whether the program ended; the colours of the
  // cells are not part of it.
  std::string text;
  for (int row = 1; row <= Screen::rowCount; ++row) text += session.screen.row(row) + "\n";
  const Cursor& cursor = session.screen.cursor();
  return text + std::to_string(cursor.row) + "," + std::to_string(cursor.column) +
         (cursor.visible ? " shown, step " : " hidden, step ") +
         std::to_string(static_cast<int>(session.step())) + (session.ended() ? ", ended" : "");
}

std::string stoppedAt(const std::string& keys) {
  GoldenSession session({}, keys);
  session.run();
  return snapshot(session);
}

// The keys lead from program start to the named screen, so all but the ENTER prompt itself begin
// with the <ret> that answers it.
struct WaitingScreen {
  const char* name;
  const char* keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WaitingScreen; failures then show the name.
void PrintTo(const WaitingScreen& screen, std::ostream* out) {
  *out << screen.name;
}

class UnlistedKeys : public testing::TestWithParam<WaitingScreen> {};

// Unknown sequences, Alt+keys and bytes that are no character all arrive as keys::unlisted:
// whatever the screen, it is read and changes nothing, and the next key works as before.
TEST_P(UnlistedKeys, ChangeNothingOnTheScreen) {
  const std::string keys = GetParam().keys;
  EXPECT_EQ(stoppedAt(keys + " <unlisted> <unlisted>"), stoppedAt(keys));
  // The q after them would show a change that the screen does not, such as a key still held back
  // or a different state.
  EXPECT_EQ(stoppedAt(keys + " <unlisted> q"), stoppedAt(keys + " q"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UnlistedKeys,
    testing::Values(WaitingScreen{"EnterPrompt", ""}, WaitingScreen{"Menu", "<ret>"},
                    WaitingScreen{"Instructions", "<ret> r"},
                    WaitingScreen{"ReadmeNotice", "<ret> r m"},
                    WaitingScreen{"FrequencyField", "<ret> 2 24"},
                    WaitingScreen{"RangeBox", "<ret> 3 25000<ret>"},
                    WaitingScreen{"ConnectorField", "<ret> 2 2400<ret>"},
                    WaitingScreen{"ConnectorBox", "<ret> 2 15000<ret> 1 3"},
                    WaitingScreen{"LengthField", "<ret> 2 2400<ret> 1 1 5"},
                    WaitingScreen{"InsertionLossResults", "<ret> 2 2400<ret> 1 1 50<ret>"},
                    WaitingScreen{"AttenuationSecondPage", "<ret> 3 100<ret> 50<ret> h"},
                    WaitingScreen{"ResultsAfterPrinting", "<ret> 3 100<ret> 50<ret> p"}),
    [](const testing::TestParamInfo<WaitingScreen>& tested) {
      // GoogleTest needs these names to be unique and without blanks or punctuation.
      return std::string(tested.param.name);
    });

}  // namespace
}  // namespace quillons
