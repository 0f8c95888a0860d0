#pragma once

#include <utility>

#include "console/pager.h"
#include "console/screen_pager.h"
#include "platform/terminal.h"

namespace quillons {

// "less -e -K FILE" where less is installed (the last page stays on the screen until the next
// forward key, and Ctrl+C ends it), otherwise "more FILE", started from an argument list without a
// shell as the terminal's foreground job, so that Ctrl+C, Ctrl+\ and Ctrl+Z end or stop only the
// pager. With neither on the PATH, and for a file that cannot be read, the fallback pager, which
// says so on the program's own screen and waits for a key.
class SystemPager : public Pager {
 public:
  SystemPager(Terminal& terminal, Pager& fallback, TextFile fileOf = ScreenPager::nameAsFile)
      : terminal_(terminal), fallback_(fallback), fileOf_(std::move(fileOf)) {}
  void show(std::string_view name) override;

 private:
  Terminal& terminal_;
  Pager& fallback_;
  TextFile fileOf_;
};

}  // namespace quillons
