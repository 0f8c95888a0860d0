#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace quillons {

// Turns the bytes a terminal sends into the program's keys (see keyboard.h), whatever the
// terminal database says, so that one key press is one key and no byte of an escape sequence ever
// reaches a screen as a character. Bytes are fed as they arrive; when waitingForMore() holds and no
// byte follows within the escape delay, the caller says so with escapeDelayExpired().
//
//   key      := ESC [ESC] tail | plain
//   tail     := "[" csi | "O" ss3 | introducer string | plain | (the delay expired)
//   csi      := "[" one byte (Linux F1-F5) | "M" three bytes (mouse) | (0x20-0x3F)* final
//   ss3      := (0x20-0x3F)* final
//   final    := 0x40-0x7E, or "$" (rxvt ends its shifted keys with it)
//   introducer := "]" (OSC) | "P" (DCS) | "_" (APC) | "^" (PM) | "X" (SOS)
//   string   := (any byte but ESC and BEL)* (ESC "\" | BEL)
//   plain    := a UTF-8 character | a control byte | an invalid byte
//
// A known sequence keeps its code: the cursor keys, Home, End, PgUp, PgDn, Ins, Del and F1-F10 as
// xterm, VT220, rxvt, PuTTY, the Linux console, screen and tmux send them, and keypad ENTER. The
// bracketed-paste markers give no key, so pasted text is the keys of its characters. Every other
// sequence, and ESC before anything else (Alt+key, or a second ESC), is keys::unlisted; a lone ESC
// is Escape. A sequence cut short by a byte that cannot continue it is keys::unlisted, and that
// byte starts the next key. CR and LF are ENTER, DEL and BS are Backspace, NUL is keys::unlisted.
// A character that code page 437 lacks, and each maximal invalid part of UTF-8 (a lone 0xFF, a
// lead byte without its continuation), is keys::unlisted.
//
// A control string is what a terminal answers to a query (a colour, a title, its settings), never
// a key: a whole one gives no key at all. ESC and an introducer are also what Alt sends with "]",
// "P", "_", "^" or "X", so when the delay expires after the introducer, or in the middle of a
// string, what came is one keys::unlisted, as for any sequence. An ESC inside a string that is not
// the start of ST ends the string as keys::unlisted and starts the next key; a string longer than
// any reply ends as keys::unlisted where it passes the limit, so that typing after an Alt key is
// never swallowed for long.
class KeyDecoder {
 public:
  // Longer than the replies a terminal gives (colours, titles, settings), short enough that keys
  // typed quickly after Alt+] are back within seconds even under key repeat.
  static constexpr std::size_t longestString = 1024;

  void feed(unsigned char byte);
  void feed(std::string_view bytes);
  // No byte came within the escape delay after the last one: what is held is a whole key.
  void escapeDelayExpired();
  // The bytes held so far may be the start of a longer key.
  bool waitingForMore() const { return state_ != State::Ground; }
  // The next whole key, oldest first.
  std::optional<std::string> nextKey();

 private:
  enum class State { Ground, Escape, Csi, LinuxFunction, Mouse, Ss3, Utf8, String, StringEscape };

  void ground(unsigned char byte);
  void plain(unsigned char byte);
  void sequence(unsigned char byte);
  void utf8(unsigned char byte);
  void controlString(unsigned char byte);
  void finishString();
  void finishSequence();
  void cutShort(unsigned char byte);
  void emit(std::string key);
  void reset();

  State state_ = State::Ground;
  std::string held_;              // the sequence so far, up to a length no key sequence exceeds
  bool overlong_ = false;         // more bytes than held_ keeps: no known sequence
  bool prefixed_ = false;         // an ESC came first: the key is Alt+something
  int bytesLeft_ = 0;             // of a mouse report or a UTF-8 character
  std::size_t stringLength_ = 0;  // the bytes of a control string so far
  char32_t character_ = 0;        // the UTF-8 character so far
  unsigned char lowest_ = 0, highest_ = 0;  // the range of the next UTF-8 continuation byte
  std::deque<std::string> keys_;
};

}  // namespace quillons
