// What the classic view's script asks of its module besides running the program.
#include <emscripten/bind.h>

#include "web/classic/classic_layout.h"

EMSCRIPTEN_BINDINGS(quillons_classic) {
  emscripten::function("classicLayout", &quillons::classicLayoutJson);
}
