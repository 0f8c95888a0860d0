#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/display.h"
#include "console/keyboard.h"

namespace quillons {

// Thrown when a scripted session has used all its keys: the run stops wherever it waits.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script has no keys left") {}
};

// Reads a key script such as "2 2400<ret> 1 1 50<ret>": blanks and line breaks separate and are not
// keys; every other character is a key; <ret> <bs> <esc> <space> <tab> <up> <down> <left> <right>
// <home> <end> <pgup> <pgdn> <ins> <del> <f1>..<f10>, <unlisted> (keys::unlisted) and <c-x> (a
// control character) name the rest.
std::deque<std::string> parseKeyScript(std::string_view script);

class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::string_view script = "") : keys_(parseKeyScript(script)) {}

  void type(std::string_view script);
  // The next key, or an empty text when the script has none left.
  std::string pollKey();
  std::string nextKey() override;
  // Counts the time; with stopAtPause set, a pause ends the run there instead, so a test can see
  // the screen a pause shows.
  void pause(std::chrono::milliseconds duration) override;
  bool stopAtPause = false;
  // Called when the program waits for a key and the script has none left; it may type more, and
  // the program goes on from where it waits instead of stopping. A test can so look at the
  // program at each point where it waits, and go on without starting it again.
  std::function<void()> whenEmpty;

  std::size_t keysLeft() const { return keys_.size(); }
  std::chrono::milliseconds timePaused() const { return paused_; }

 private:
  std::deque<std::string> keys_;
  std::chrono::milliseconds paused_{0};
};

// A display that tells a test where the program presents its frame, before output that takes a
// while, so that the test can see what the user would see meanwhile.
class RecordingDisplay : public Display {
 public:
  void present() override {
    if (onPresent) onPresent();
  }
  std::function<void()> onPresent;
};

}  // namespace quillons
