#pragma once

#include "console/pager.h"
#include "platform/terminal.h"

namespace quillons {

// "less -e -K FILE" where less is installed (the last page stays on the screen until the next
// forward key, and Ctrl+C ends it), otherwise "more FILE", started from an argument list without a
// shell; with neither on the PATH, the fallback pager. The terminal leaves program mode while an
// outside pager runs and the program ignores SIGINT meanwhile, so Ctrl+C ends only the pager.
class SystemPager : public Pager {
 public:
  SystemPager(Terminal& terminal, Pager& fallback) : terminal_(terminal), fallback_(fallback) {}
  void show(const std::string& file) override;

 private:
  Terminal& terminal_;
  Pager& fallback_;
};

}  // namespace quillons
