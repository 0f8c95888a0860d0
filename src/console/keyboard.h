#pragma once

#include <chrono>
#include <string>

namespace quillons {

// Keys in the program's own codes: one character (ENTER 13, Backspace 8, Escape 27, letters as
// typed), or for a key without a character two: code 0 and the key's scan code.
namespace keys {
inline const std::string enter = "\r";
inline const std::string backspace = "\b";
inline const std::string escape = "\x1b";
inline std::string scan(unsigned char code) {
  return std::string(1, '\0') + static_cast<char>(code);
}
inline constexpr unsigned char up = 72, down = 80, left = 75, right = 77;
inline constexpr unsigned char home = 71, end = 79, pageUp = 73, pageDown = 81;
inline constexpr unsigned char insert = 82, del = 83, f1 = 59, f10 = 68;
// Scan code 255, which no PC key has and no screen acts on: every escape sequence without a code
// of its own above, every Alt+key, every byte that is no character, and every character that code
// page 437 lacks. Such a key is read, like any other, and changes nothing.
inline constexpr unsigned char unlistedScan = 255;
inline const std::string unlisted = scan(unlistedScan);
}  // namespace keys

// Reads the user's keys. Before it waits, for a key or for a time, it shows what has been drawn.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key, waiting as long as it takes without using the processor.
  virtual std::string nextKey() = 0;
  // Shows what has been drawn so far and waits the given time; keys typed meanwhile stay queued.
  virtual void pause(std::chrono::milliseconds duration) = 0;

  // Waits for ENTER; every other key is read and dropped without a sign.
  void waitForEnter();
};

}  // namespace quillons
