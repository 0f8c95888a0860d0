#pragma once

#include "console/pager.h"
#include "platform/terminal.h"

namespace quillons {

// "less -e -K FILE" where less is installed (the last page stays on the screen until the next
// forward key, and Ctrl+C ends it), otherwise "more FILE", started from an argument list without a
// shell as the terminal's foreground job, so that Ctrl+C, Ctrl+\ and Ctrl+Z end or stop only the
// pager. With neither on the PATH, and for a file that cannot be read, the fallback pager, which
// says so on the program's own screen and waits for a key.
class SystemPager : public Pager {
 public:
  SystemPager(Terminal& terminal, Pager& fallback) : terminal_(terminal), fallback_(fallback) {}
  void show(const std::string& file) override;

 private:
  Terminal& terminal_;
  Pager& fallback_;
};

}  // namespace quillons
