/*
 * Blocks in nextKey, comparing whole key strings, until ENTER arrives.
 */
#include "console/keyboard.h"

namespace quillons {

void Keyboard::waitForEnter() {
  while (nextKey() != keys::enter) {
  }
}

}  // namespace quillons
