/*
 * Converts single characters between code page 437 and Unicode, and on to UTF-8. One table serves
 * both directions: its index plus 128 is the code page byte, so the order of its entries must not
 * change.
 */
#include "base/code_page.h"

#include <array>

namespace quillons {
namespace {

// Code page 437 from 128 to 255, sixteen to a line.
constexpr std::array<char32_t, 128> upperHalf = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç',      U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä',
    U'Å', U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û',      U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥',
    U'₧', U'ƒ', U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ',      U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼',
    U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│', U'┤',      U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗',
    U'╝', U'╜', U'╛', U'┐', U'└', U'┴', U'┬', U'├',      U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩',
    U'╦', U'╠', U'═', U'╬', U'╧', U'╨', U'╤', U'╥',      U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘',
    U'┌', U'█', U'▄', U'▌', U'▐', U'▀', U'α', U'ß',      U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ',
    U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩', U'≡',      U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈',
    U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

}  // namespace

char32_t unicodeOf(unsigned char cp437) {
  // For example 130 gives entry 2, é.
  if (cp437 >= 128) return upperHalf[cp437 - 128];
  // This is one way only: byte 10 becomes a blank, and a blank converts back to 32.
  if (cp437 < 32 || cp437 == 127) return U' ';  // control characters show as blanks
  return cp437;
}

// Gives nothing for a character the code page lacks, and for control characters too.
std::optional<unsigned char> cp437Of(char32_t unicode) {
  if (unicode >= 32 && unicode < 127) return static_cast<unsigned char>(unicode);
  for (std::size_t i = 0; i < upperHalf.size(); ++i) {
    if (upperHalf[i] == unicode) return static_cast<unsigned char>(128 + i);
  }
  return std::nullopt;
}

// Three bytes are enough, since the highest character in the table is U+25A0.
std::string utf8Of(unsigned char cp437) {
  const char32_t c = unicodeOf(cp437);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // é is U+00E9: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // ─ is U+2500, which gives E2 94 80.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace quillons
