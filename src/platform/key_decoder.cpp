#include "platform/key_decoder.h"

#include <array>

#include "base/code_page.h"
#include "console/keyboard.h"

namespace quillons {
namespace {

constexpr unsigned char esc = 0x1b;
constexpr unsigned char bel = 0x07;
constexpr std::size_t longestHeld = 8;  // longer than any sequence below

struct KnownSequence {
  std::string_view bytes;
  unsigned char scan;
};

// The keys with codes of their own, as each terminal sends them (unmodified; a Shift, Ctrl or
// Alt form is another key).
constexpr std::array<KnownSequence, 39> knownSequences = {{
    {"\x1b[A", keys::up},         // xterm, VT220, rxvt, PuTTY, Linux, screen, tmux
    {"\x1bOA", keys::up},         // the same in application cursor mode
    {"\x1b[B", keys::down},       //
    {"\x1bOB", keys::down},       //
    {"\x1b[C", keys::right},      //
    {"\x1bOC", keys::right},      //
    {"\x1b[D", keys::left},       //
    {"\x1bOD", keys::left},       //
    {"\x1b[H", keys::home},       // xterm
    {"\x1bOH", keys::home},       // xterm in application cursor mode
    {"\x1b[1~", keys::home},      // VT220 (Find), PuTTY, Linux, screen, tmux
    {"\x1b[7~", keys::home},      // rxvt
    {"\x1b[F", keys::end},        // xterm
    {"\x1bOF", keys::end},        // xterm in application cursor mode
    {"\x1b[4~", keys::end},       // VT220 (Select), PuTTY, Linux, screen, tmux
    {"\x1b[8~", keys::end},       // rxvt
    {"\x1b[5~", keys::pageUp},    // all of them
    {"\x1b[6~", keys::pageDown},  //
    {"\x1b[2~", keys::insert},    //
    {"\x1b[3~", keys::del},       //
    {"\x1bOP", keys::f1},         // xterm, VT220 (PF1-PF4), screen, tmux
    {"\x1bOQ", keys::f1 + 1},     //
    {"\x1bOR", keys::f1 + 2},     //
    {"\x1bOS", keys::f1 + 3},     //
    {"\x1b[11~", keys::f1},       // rxvt, PuTTY
    {"\x1b[12~", keys::f1 + 1},   //
    {"\x1b[13~", keys::f1 + 2},   //
    {"\x1b[14~", keys::f1 + 3},   //
    {"\x1b[[A", keys::f1},        // Linux console
    {"\x1b[[B", keys::f1 + 1},    //
    {"\x1b[[C", keys::f1 + 2},    //
    {"\x1b[[D", keys::f1 + 3},    //
    {"\x1b[[E", keys::f1 + 4},    //
    {"\x1b[15~", keys::f1 + 4},   // all but the Linux console
    {"\x1b[17~", keys::f1 + 5},   // all of them
    {"\x1b[18~", keys::f1 + 6},   //
    {"\x1b[19~", keys::f1 + 7},   //
    {"\x1b[20~", keys::f1 + 8},   //
    {"\x1b[21~", keys::f10},      //
}};

constexpr std::string_view keypadEnter = "\x1bOM";
constexpr std::string_view pasteStart = "\x1b[200~";
constexpr std::string_view pasteEnd = "\x1b[201~";

// The key of a whole sequence; nothing for the paste markers.
std::optional<std::string> keyOfSequence(std::string_view bytes) {
  if (bytes == pasteStart || bytes == pasteEnd) return std::nullopt;
  if (bytes == keypadEnter) return keys::enter;
  for (const KnownSequence& known : knownSequences) {
    if (known.bytes == bytes) return keys::scan(known.scan);
  }
  return keys::unlisted;
}

bool isIntermediateOrParameter(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x3f && byte != '$';
}
bool isFinal(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7e) || byte == '$';
}
// The second byte of OSC, DCS, APC, PM and SOS: a control string follows, up to ST or BEL.
bool introducesString(unsigned char byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
  for (char byte : bytes) feed(static_cast<unsigned char>(byte));
}

void KeyDecoder::feed(unsigned char byte) {
  switch (state_) {
    case State::Ground:
      ground(byte);
      return;
    case State::Escape:
      if (byte == '[' || byte == 'O') {
        held_ += static_cast<char>(byte);
        state_ = byte == '[' ? State::Csi : State::Ss3;
      } else if (introducesString(byte)) {
        state_ = State::String;
        stringLength_ = 0;
      } else if (byte == esc && !prefixed_) {
        held_ += static_cast<char>(byte);  // ESC ESC: Alt on the key that follows
        prefixed_ = true;
      } else if (byte == esc) {
        emit(keys::unlisted);  // Alt+Escape; this ESC starts the next key
        reset();
        ground(byte);
      } else {
        prefixed_ = true;
        state_ = State::Ground;
        plain(byte);
      }
      return;
    case State::Csi:
      if (held_.size() == 2 + (prefixed_ ? 1 : 0) && (byte == '[' || byte == 'M')) {
        held_ += static_cast<char>(byte);
        state_ = byte == '[' ? State::LinuxFunction : State::Mouse;
        bytesLeft_ = byte == 'M' ? 3 : 0;
        return;
      }
      sequence(byte);
      return;
    case State::Ss3:
      sequence(byte);
      return;
    case State::LinuxFunction:
      if (byte < 0x20 || byte > 0x7e) return cutShort(byte);
      held_ += static_cast<char>(byte);
      finishSequence();
      return;
    case State::Mouse:
      // X10 mouse reports: button, column and row as one byte each, from 32 up.
      if (byte < 0x20) return cutShort(byte);
      if (--bytesLeft_ == 0) {
        emit(keys::unlisted);
        reset();
      }
      return;
    case State::Utf8:
      utf8(byte);
      return;
    case State::String:
      controlString(byte);
      return;
    case State::StringEscape:
      if (byte == '\\') return finishString();
      emit(keys::unlisted);  // the string was cut short; this ESC starts the next key
      reset();
      ground(esc);
      feed(byte);
      return;
  }
}

void KeyDecoder::ground(unsigned char byte) {
  if (byte == esc) {
    held_.assign(1, static_cast<char>(esc));
    state_ = State::Escape;
    return;
  }
  plain(byte);
}

void KeyDecoder::plain(unsigned char byte) {
  if (byte >= 0x80) {
    // The lead byte gives the length and the range of the first continuation byte, which
    // excludes overlong forms, surrogates and values above U+10FFFF.
    state_ = State::Utf8;
    lowest_ = 0x80;
    highest_ = 0xbf;
    if (byte >= 0xc2 && byte <= 0xdf) {
      bytesLeft_ = 1;
      character_ = byte & 0x1f;
    } else if (byte >= 0xe0 && byte <= 0xef) {
      bytesLeft_ = 2;
      character_ = byte & 0x0f;
      if (byte == 0xe0) lowest_ = 0xa0;
      if (byte == 0xed) highest_ = 0x9f;
    } else if (byte >= 0xf0 && byte <= 0xf4) {
      bytesLeft_ = 3;
      character_ = byte & 0x07;
      if (byte == 0xf0) lowest_ = 0x90;
      if (byte == 0xf4) highest_ = 0x8f;
    } else {
      emit(keys::unlisted);
      reset();
    }
    return;
  }
  if (prefixed_) {
    emit(keys::unlisted);
  } else if (byte == '\r' || byte == '\n') {
    emit(keys::enter);
  } else if (byte == 0x7f || byte == '\b') {
    emit(keys::backspace);
  } else if (byte == 0) {
    emit(keys::unlisted);
  } else {
    emit(std::string(1, static_cast<char>(byte)));
  }
  reset();
}

void KeyDecoder::sequence(unsigned char byte) {
  if (!isIntermediateOrParameter(byte) && !isFinal(byte)) return cutShort(byte);
  if (held_.size() < longestHeld) {
    held_ += static_cast<char>(byte);
  } else {
    overlong_ = true;
  }
  if (isFinal(byte)) finishSequence();
}

void KeyDecoder::utf8(unsigned char byte) {
  if (byte < lowest_ || byte > highest_) return cutShort(byte);
  character_ = (character_ << 6) | (byte & 0x3f);
  lowest_ = 0x80;
  highest_ = 0xbf;
  if (--bytesLeft_ > 0) return;
  const std::optional<unsigned char> cp437 = cp437Of(character_);
  emit(prefixed_ || !cp437 ? keys::unlisted : std::string(1, static_cast<char>(*cp437)));
  reset();
}

void KeyDecoder::controlString(unsigned char byte) {
  if (byte == bel) return finishString();
  if (byte == esc) {
    state_ = State::StringEscape;
    return;
  }
  if (++stringLength_ > longestString) {
    emit(keys::unlisted);
    reset();
  }
}

void KeyDecoder::finishString() {
  if (prefixed_) emit(keys::unlisted);  // an ESC before the string: Escape and a reply at once
  reset();
}

void KeyDecoder::finishSequence() {
  if (prefixed_ || overlong_) {
    emit(keys::unlisted);
  } else if (auto key = keyOfSequence(held_)) {
    emit(std::move(*key));
  }
  reset();
}

void KeyDecoder::cutShort(unsigned char byte) {
  emit(keys::unlisted);
  reset();
  ground(byte);
}

void KeyDecoder::escapeDelayExpired() {
  if (state_ == State::Ground) return;
  const bool loneEscape = state_ == State::Escape && !prefixed_;
  emit(loneEscape ? keys::escape : keys::unlisted);
  reset();
}

std::optional<std::string> KeyDecoder::nextKey() {
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::emit(std::string key) {
  keys_.push_back(std::move(key));
}

void KeyDecoder::reset() {
  state_ = State::Ground;
  held_.clear();
  overlong_ = false;
  prefixed_ = false;
  bytesLeft_ = 0;
  character_ = 0;
  stringLength_ = 0;
}

}  // namespace quillons
