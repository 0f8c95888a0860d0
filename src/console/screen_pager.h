#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/pager.h"

namespace quillons {

// Where the file of a named text is; the name itself, a file in the current folder, unless a face
// says otherwise.
using TextFile = std::function<std::string(std::string_view name)>;

// The program's own pager, for where no system pager is found: a text file on the screen 24 rows
// at a time, with a prompt on row 25, read through the program's keyboard.
// Space or PgDn shows the next page, ENTER or Down the next row, b or PgUp the page before, Up the
// row before; q, Escape or Ctrl+C leaves, and so does any forward key once the end is on the
// screen.
class ScreenPager : public Pager {
 public:
  explicit ScreenPager(Console console, TextFile fileOf = nameAsFile)
      : console_(console), fileOf_(std::move(fileOf)) {}
  // A file that cannot be read shows one row saying so, and leaves as the end of a file does.
  void show(std::string_view name) override;

  static std::string nameAsFile(std::string_view name) { return std::string(name); }

 private:
  Console console_;
  TextFile fileOf_;
};

// Whether a pager can show the file: a regular file that opens for reading.
bool fileCanBeRead(const std::string& file);

// The rows of a text as the screen shows them, in code page 437: UTF-8 decoded, tabs to every
// eighth column, a line longer than 80 columns carried on to the next row, a line end of CR LF
// taken as one, and a character that the code page lacks or a control character shown as "?".
std::vector<std::string> screenRows(std::string_view text);

// Pages through the rows as ScreenPager does, with the name on the prompt, until the user leaves.
// The screen's colours are as they were afterwards.
void pageRows(Console console, const std::vector<std::string>& rows, std::string_view name);

}  // namespace quillons
