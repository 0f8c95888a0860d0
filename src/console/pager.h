#pragma once

#include <string_view>

namespace quillons {

// The text the instructions offer to read.
inline constexpr std::string_view readmeName = "README.DOC";

// Shows a text the program names page by page: the face knows where it is (a file beside the
// program, the page's own copy) and how to show it (the system's pager, the page's overlay).
class Pager {
 public:
  virtual ~Pager() = default;
  // Returns when the reader leaves it. A pager that cannot be started at all raises a fault.
  virtual void show(std::string_view name) = 0;
};

}  // namespace quillons
