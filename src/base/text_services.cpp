/*
 * Reads numbers typed by the user and prepares text for comparison and for one-line messages.
 * Everything that handles characters rests on one UTF-8 step: sequenceLength measures and
 * validates a sequence, codePointAt decodes it, and shownCharacter decides whether it appears as
 * itself or as a code. The escaping, excerpt and file name functions walk the text with these
 * helpers, so they agree on what counts as a character. No state is kept between calls.
 */
#include "base/text_services.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/input_limits.h"

namespace quillons {
namespace {

// Compares with the ASCII digits directly, so the locale has no say and negative char values
// simply fail.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Both ends belong to the range; a single character is written with first equal to last.
struct CodeRange {
  char32_t first, last;
};

// Unicode's formatting characters (category Cf), as of Unicode 15.
constexpr CodeRange formatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F}};

// The length of the well-formed UTF-8 sequence at the byte, or 0 where none begins.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  // Where char is signed, bytes from 0x80 up would be negative and fail every range test below
  // without this cast.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  unsigned char low = 0x80, high = 0xbf;
  std::size_t length = 0;
  // 0xc0 and 0xc1 are left out because they could only begin overlong forms of ASCII characters.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  // The length test must come first: it keeps the reads of the second and later bytes inside the
  // text.
  if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  }
  return length;
}

// Needs the non-zero length that sequenceLength gave for the same position; nothing is validated
// again here.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  if (length == 1) return byte(at);
  // The mask drops the length marker from the lead byte. For CE A9 it is 0xff >> 3 = 0x1f, leaving
  // 0x0e; shifted by six and joined with 0x29 that makes U+03A9.
  char32_t c = byte(at) & (0xff >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3f);
  return c;
}

// One character as escapeControlCharacters writes it; a byte that begins no sequence as \xNN.
std::string shownCharacter(std::string_view text, std::size_t at, std::size_t length) {
  if (length == 0) return fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]));
  const char32_t c = codePointAt(text, at, length);
  if (!isControlOrFormat(c)) return std::string(text.substr(at, length));
  if (c < 0x80) return fmt::format("\\x{:02x}", static_cast<unsigned>(c));
  // The code's letter tells how many hex digits follow, four for u and eight for U, so a digit in
  // the text after it cannot be taken for part of it.
  if (c <= 0xffff) return fmt::format("\\u{:04x}", static_cast<unsigned>(c));
  return fmt::format("\\U{:08x}", static_cast<unsigned>(c));
}

}  // namespace

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A text of blanks alone must leave here, since npos would make the length below meaningless.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  // std::toupper is defined only for unsigned char values and EOF, hence the cast. It works byte
  // by byte.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && upperCase(a) == upperCase(b);
}

// Copies only the accepted characters into a string of its own and converts that, so std::strtod
// never meets forms it would take but this rule does not, such as "inf" or hexadecimal.
float parseNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;

  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool point = false, digits = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += text[i];
  }
  // A sign or point without a digit ends here as 0.
  if (!digits) return 0.0f;

  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    // D is rewritten as e, the letter strtod knows: "1D-2" is converted as "1e-2".
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t firstDigit = j;
    while (j < text.size() && isDigit(text[j])) exponent += text[j++];
    // An exponent without digits is dropped whole, so "4E+" reads as 4.
    if (j > firstDigit) number += exponent;
  }

  const double value = std::strtod(number.c_str(), nullptr);
  // Converting a double beyond float's range is undefined, so infinity is made explicitly. The
  // test also catches the infinity strtod returns when even a double overflows.
  if (std::fabs(value) > std::numeric_limits<float>::max()) {
    return std::copysign(std::numeric_limits<float>::infinity(),
                         static_cast<float>(value > 0 ? 1 : -1));
  }
  return static_cast<float>(value);
}

std::string commandLineText(std::span<const std::string> arguments) {
  std::string text;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) text += ' ';
    text += arguments[i];
  }
  // When there is no non-blank character the whole text is erased.
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                 : text.find_first_not_of(' '));
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    // One bad byte rejects the whole text, while an empty text gives an empty string.
    if (length == 0) return std::nullopt;
    decoded += codePointAt(text, at, length);
    at += length;
  }
  return decoded;
}

bool isControlOrFormat(char32_t c) {
  if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return true;  // Cc
  if (c == 0x2028 || c == 0x2029) return true;            // Zl, Zp
  return std::any_of(std::begin(formatCharacters), std::end(formatCharacters),
                     [c](const CodeRange& range) { return c >= range.first && c <= range.last; });
}

std::string escapeControlCharacters(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    escaped += shownCharacter(text, at, length);
    // After a byte that begins no sequence the walk moves on by one, so it always advances and a
    // valid sequence right behind is still recognised.
    at += length == 0 ? 1 : length;
  }
  return escaped;
}

std::string excerpt(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    const std::string piece = shownCharacter(text, at, length);
    // A code written out counts by its own characters: the excerpt stays short whatever it holds.
    const std::size_t width = length == 0 || piece.size() > length ? piece.size() : 1;
    // Tested before the piece is added, so a written-out code is shown whole or not at all.
    if (characters + width > quotedCharacters) return shown + "\u2026";
    shown += piece;
    characters += width;
    at += length == 0 ? 1 : length;
  }
  return shown;
}

std::string shownFileName(std::string_view path) {
  const std::string escaped = escapeControlCharacters(path);
  const std::optional<std::u32string> characters = decodeUtf8(escaped);
  if (!characters || characters->size() <= quotedCharacters) return escaped;
  // The escaped text is UTF-8 throughout: its last characters begin at a lead byte.
  std::size_t start = escaped.size();
  // Walks back one character fewer than the limit, leaving room for the ellipsis. Continuation
  // bytes are passed over uncounted, so the cut falls on a character's first byte.
  for (std::size_t kept = 0; kept + 1 < quotedCharacters && start > 0;) {
    --start;
    if ((static_cast<unsigned char>(escaped[start]) & 0xc0) != 0x80) ++kept;
  }
  return "\u2026" + escaped.substr(start);
}

bool readsAsAFormula(std::string_view text) {
  // front() needs a non-empty text, so the empty test goes first.
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string currentDate(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  // tm_mon counts from 0 and tm_year from 1900: 11 and 126 print as 12 and 2026.
  return fmt::format("{:02}-{:02}-{:04}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

}  // namespace quillons
