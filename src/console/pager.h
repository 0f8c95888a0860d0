#pragma once

#include <string>

namespace quillons {

// Shows a text file page by page with the system's pager, which owns the terminal meanwhile.
class Pager {
 public:
  virtual ~Pager() = default;
  // Returns when the pager ends. A pager that cannot be started at all raises a fault.
  virtual void show(const std::string& file) = 0;
};

}  // namespace quillons
