#pragma once

#include "console/pager.h"
#include "platform/terminal.h"

namespace quillons {

// "less -K FILE" where less is installed (Ctrl+C ends it), otherwise "more FILE", started from an
// argument list without a shell. The terminal leaves program mode while it runs and the program
// ignores SIGINT meanwhile, so Ctrl+C ends only the pager.
class SystemPager : public Pager {
 public:
  explicit SystemPager(Terminal& terminal) : terminal_(terminal) {}
  void show(const std::string& file) override;

 private:
  Terminal& terminal_;
};

}  // namespace quillons
