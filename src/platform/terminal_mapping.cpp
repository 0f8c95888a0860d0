#include "platform/terminal_mapping.h"

#include <array>
#include <cstddef>

#include "base/code_page.h"

namespace quillons {
namespace {

struct LineDrawing {
  char32_t unicode;
  char letter;
};

// The VT100 special graphics that code page 437 also holds.
constexpr std::array<LineDrawing, 19> lineDrawingSet = {{
    {U'\u250C', 'l'},  // top left corner
    {U'\u2510', 'k'},  // top right corner
    {U'\u2514', 'm'},  // bottom left corner
    {U'\u2518', 'j'},  // bottom right corner
    {U'\u2500', 'q'},  // horizontal line
    {U'\u2502', 'x'},  // vertical line
    {U'\u253C', 'n'},  // crossing
    {U'\u251C', 't'},  // tee pointing right
    {U'\u2524', 'u'},  // tee pointing left
    {U'\u2534', 'v'},  // tee pointing up
    {U'\u252C', 'w'},  // tee pointing down
    {U'\u2592', 'a'},  // checkerboard
    {U'\u00B0', 'f'},  // degree
    {U'\u00B1', 'g'},  // plus or minus
    {U'\u2264', 'y'},  // less than or equal
    {U'\u2265', 'z'},  // greater than or equal
    {U'\u03C0', '{'},  // pi
    {U'\u00A3', '}'},  // pound sterling
    {U'\u00B7', '~'},  // centred dot
}};

}  // namespace

int ansiColour(int pcColour) {
  static constexpr std::array<int, 8> ansiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};
  return ansiOfPc[static_cast<std::size_t>(pcColour & 7)] + (pcColour & 8);
}

std::optional<char> lineDrawingOf(unsigned char cp437) {
  const char32_t unicode = unicodeOf(cp437);
  for (const LineDrawing& drawing : lineDrawingSet) {
    if (drawing.unicode == unicode) return drawing.letter;
  }
  return std::nullopt;
}

}  // namespace quillons
