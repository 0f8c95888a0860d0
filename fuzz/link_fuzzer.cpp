/*
 * Passes each input of the fuzzing engine on to fuzzLink unchanged.
 */
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quillons::fuzzLink(data, size);
  return 0;
}
