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

// The README.DOC to show: the one in the current directory, or else the copy installed beside the
// program (share/quillons under its prefix); "README.DOC" when there is neither, so that the pager
// reports the missing file itself.
std::string readmeFile();

}  // namespace quillons
