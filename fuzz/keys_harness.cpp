#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "console/keyboard.h"
#include "fuzz/harness.h"
#include "platform/key_decoder.h"

namespace quillons {
namespace {

// NUL and a scan code the program has: a cursor or function key, or keys::unlisted.
bool isScanKey(const std::string& key) {
  if (key.size() != 2 || key[0] != '\0') return false;
  static constexpr std::array<unsigned char, 11> codes = {
      keys::up,     keys::down,     keys::left,   keys::right, keys::home,        keys::end,
      keys::pageUp, keys::pageDown, keys::insert, keys::del,   keys::unlistedScan};
  const auto code = static_cast<unsigned char>(key[1]);
  return (code >= keys::f1 && code <= keys::f10) ||
         std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A key is one character other than NUL, or NUL and a scan code the program has.
bool wellFormed(const std::string& key) {
  return (key.size() == 1 && key[0] != '\0') || isScanKey(key);
}

std::string plainKeyOf(unsigned char byte) {
  if (byte == '\r' || byte == '\n') return keys::enter;
  if (byte == 0x7f || byte == '\b') return keys::backspace;
  if (byte == 0) return keys::unlisted;
  return std::string(1, static_cast<char>(byte));
}

// Raw bytes, the escape delay expiring every `every` bytes: every key is well formed and takes at
// least one byte, nothing is held at the end, and without ESC and high bytes each byte is its key.
void checkRawBytes(const std::uint8_t* data, std::size_t size) {
  const std::size_t every = data[0] >> 1;
  KeyDecoder decoder;
  std::vector<std::string> keys;
  bool plainAscii = true;
  for (std::size_t i = 1; i < size; ++i) {
    decoder.feed(data[i]);
    plainAscii = plainAscii && data[i] != 0x1b && data[i] < 0x80;
    if (every > 0 && i % every == 0) decoder.escapeDelayExpired();
    while (auto key = decoder.nextKey()) keys.push_back(*key);
  }
  decoder.escapeDelayExpired();
  while (auto key = decoder.nextKey()) keys.push_back(*key);
  fuzzRequire(!decoder.waitingForMore(), "nothing held once the delay has expired");
  fuzzRequire(keys.size() <= size - 1, "every key takes at least one byte");
  for (const std::string& key : keys) fuzzRequire(wellFormed(key), "every key well formed");
  if (plainAscii) {
    fuzzRequire(keys.size() == size - 1, "one key for each plain byte");
    for (std::size_t i = 1; i < size; ++i)
      fuzzRequire(keys[i - 1] == plainKeyOf(data[i]), "a plain byte is its own key");
  }
}

// What one generated piece of input must give.
enum class Expect { Exactly, OneScanKey, ScanKeyOrNothing };
struct Piece {
  std::string bytes;
  Expect expect = Expect::Exactly;
  std::vector<std::string> keys;  // for Exactly
  bool delayAfter = false;
};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  unsigned char next() { return at_ < size_ ? data_[at_++] : 0; }
  unsigned char between(unsigned char low, unsigned char high) {
    return static_cast<unsigned char>(low + next() % (high - low + 1));
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
  }
  out += static_cast<char>(0x80 | (c & 0x3f));
  return out;
}

// The parameter and intermediate bytes of a sequence, then its final byte.
std::string sequenceBody(Reader& in, bool csi) {
  std::string body;
  const int length = in.next() % 8;
  for (int i = 0; i < length; ++i) {
    const unsigned char byte = in.between(0x20, 0x3f);
    body += static_cast<char>(byte == '$' ? ';' : byte);
  }
  unsigned char final = in.between(0x40, 0x7e);
  // "[" and "M" straight after ESC [ start the Linux and mouse forms, which have pieces of their
  // own.
  if (csi && body.empty() && (final == '[' || final == 'M')) final = 'A';
  return body + static_cast<char>(final);
}

constexpr std::string_view stringIntroducers = "]P_^X";  // OSC, DCS, APC, PM, SOS
bool isStringIntroducer(unsigned char c) {
  return stringIntroducers.find(static_cast<char>(c)) != std::string_view::npos;
}

// OSC, DCS, APC, PM or SOS, any bytes but ESC and BEL, then ST or BEL: no key at all. After
// another ESC it is one unlisted key; a string past the decoder's limit ends there as one
// unlisted key, and its terminator is then a key of its own.
Piece controlString(Reader& in) {
  Piece piece;
  const unsigned char form = in.next();
  const bool altBefore = form & 1, endsWithBel = form & 2, pastTheLimit = (form & 0x1c) == 0x1c;
  piece.bytes = altBefore ? "\x1b\x1b" : "\x1b";
  piece.bytes += stringIntroducers[in.next() % stringIntroducers.size()];
  if (pastTheLimit) {
    piece.bytes += std::string(KeyDecoder::longestString + 1, 'x');
  } else {
    const int length = in.next() % 24;
    for (int i = 0; i < length; ++i) {
      unsigned char byte = in.next();
      if (byte == 0x1b || byte == 0x07) byte = 'x';
      piece.bytes += static_cast<char>(byte);
    }
  }
  piece.bytes += endsWithBel ? "\x07" : "\x1b\\";
  if (pastTheLimit) {
    piece.keys = {keys::unlisted, endsWithBel ? "\x07" : keys::unlisted};
  } else if (altBefore) {
    piece.keys = {keys::unlisted};
  }
  return piece;
}

Piece nextPiece(Reader& in) {
  Piece piece;
  const unsigned char kind = in.next();
  piece.delayAfter = (kind & 0x80) != 0;
  switch (kind % 14) {
    case 0: {  // a printable character
      const char c = static_cast<char>(in.between(0x20, 0x7e));
      piece.bytes = std::string(1, c);
      piece.keys = {std::string(1, c)};
      break;
    }
    case 1: {  // a control byte, DEL among them
      unsigned char c = in.next() % 33;
      if (c == 32) c = 0x7f;
      if (c == 0x1b) c = '\r';
      piece.bytes = std::string(1, static_cast<char>(c));
      piece.keys = {plainKeyOf(c)};
      break;
    }
    case 2: {  // a UTF-8 character beyond ASCII
      char32_t c = 0x80 + in.next();
      c += static_cast<char32_t>(in.next()) << 8;
      c += static_cast<char32_t>(in.next() & 0x0f) << 16;
      if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = 0xe9;
      piece.bytes = utf8(c);
      const auto cp437 = cp437Of(c);
      piece.keys = {cp437 ? std::string(1, static_cast<char>(*cp437)) : keys::unlisted};
      break;
    }
    case 3:  // CSI
      piece.bytes = "\x1b[" + sequenceBody(in, true);
      piece.expect = Expect::ScanKeyOrNothing;  // nothing for the paste markers
      break;
    case 4:  // SS3: keypad ENTER, or a key without a character
      piece.bytes = "\x1bO" + sequenceBody(in, false);
      if (piece.bytes == "\x1bOM") {
        piece.keys = {keys::enter};
      } else {
        piece.expect = Expect::OneScanKey;
      }
      break;
    case 5: {  // Alt and a character or a control byte
      unsigned char c = in.next() & 0x7f;
      if (c == '[' || c == 'O' || c == 0x1b || isStringIntroducer(c)) c = 'q';
      piece.bytes = std::string("\x1b") + static_cast<char>(c);
      piece.expect = Expect::OneScanKey;
      break;
    }
    case 6:  // a lone Escape
      piece.bytes = "\x1b";
      piece.keys = {keys::escape};
      piece.delayAfter = true;
      break;
    case 7: {  // a byte that starts no character
      static constexpr std::array<unsigned char, 4> starts = {0x80, 0xc0, 0xf5, 0xfe};
      const unsigned char c = static_cast<unsigned char>(starts[in.next() % 4] + in.next() % 2);
      piece.bytes = std::string(1, static_cast<char>(c));
      piece.keys = {keys::unlisted};
      break;
    }
    case 8:  // a Linux console function key
      piece.bytes = std::string("\x1b[[") + static_cast<char>(in.between(0x20, 0x7e));
      piece.expect = Expect::OneScanKey;
      break;
    case 9:  // an X10 mouse report
      piece.bytes = "\x1b[M";
      for (int i = 0; i < 3; ++i) piece.bytes += static_cast<char>(in.between(0x20, 0xff));
      piece.keys = {keys::unlisted};
      break;
    case 10:  // Alt on a sequence
      piece.bytes = "\x1b\x1b[" + sequenceBody(in, true);
      piece.keys = {keys::unlisted};
      break;
    case 11:  // a paste marker
      piece.bytes = in.next() & 1 ? "\x1b[200~" : "\x1b[201~";
      break;
    case 12:  // a control string, as a terminal answers a query
      piece = controlString(in);
      break;
    default:  // Alt and an introducer alone: ESC ] and nothing more before the delay
      piece.bytes = std::string("\x1b") + stringIntroducers[in.next() % stringIntroducers.size()];
      piece.keys = {keys::unlisted};
      piece.delayAfter = true;
      break;
  }
  return piece;
}

// Pieces of known form in a row: each gives exactly its keys, so no byte of a sequence ever
// becomes a character and no sequence takes a byte of the piece after it.
void checkGeneratedPieces(const std::uint8_t* data, std::size_t size) {
  Reader in(data + 1, size - 1);
  KeyDecoder decoder;
  while (in.more()) {
    const Piece piece = nextPiece(in);
    decoder.feed(piece.bytes);
    if (piece.delayAfter) decoder.escapeDelayExpired();
    std::vector<std::string> keys;
    while (auto key = decoder.nextKey()) keys.push_back(*key);
    fuzzRequire(!decoder.waitingForMore(), "a whole piece leaves nothing held");
    switch (piece.expect) {
      case Expect::Exactly:
        fuzzRequire(keys == piece.keys, "a piece gives exactly its keys");
        break;
      case Expect::OneScanKey:
        fuzzRequire(keys.size() == 1 && isScanKey(keys[0]), "a sequence is one key, no character");
        break;
      case Expect::ScanKeyOrNothing:
        fuzzRequire(keys.size() <= 1, "a sequence is at most one key");
        fuzzRequire(keys.empty() ? piece.bytes == "\x1b[200~" || piece.bytes == "\x1b[201~"
                                 : isScanKey(keys[0]),
                    "a sequence is one key, no character; only a paste marker is none");
        break;
    }
  }
}

}  // namespace

void fuzzKeys(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return;
  if (data[0] & 1) {
    checkGeneratedPieces(data, size);
  } else {
    checkRawBytes(data, size);
  }
}

}  // namespace quillons
