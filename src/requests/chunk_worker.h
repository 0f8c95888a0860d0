#pragma once

#include <cstddef>

#include "requests/row_buffer.h"

namespace quillons {

// Formats numbered chunks of an output, so that a face can format them on threads of its own and
// write them in order; each thread has its own worker.
class ChunkWorker {
 public:
  virtual ~ChunkWorker() = default;
  virtual void format(std::size_t chunk, RowBuffer& out) = 0;
};

}  // namespace quillons
