#include "platform/terminal_mapping.h"

#include <array>
#include <cstddef>

namespace quillons {

int ansiColour(int pcColour) {
  static constexpr std::array<int, 8> ansiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};
  return ansiOfPc[static_cast<std::size_t>(pcColour & 7)] + (pcColour & 8);
}

}  // namespace quillons
