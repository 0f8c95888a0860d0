/*
 * Shows text a page at a time on the screen and moves through it by key. The text is first cut
 * into finished rows of code page 437 characters, so paging is plain arithmetic on the index of
 * the top row. Each key press leads to a full redraw or to leaving the loop. A file that cannot be
 * read goes through the same loop as a single row with a message.
 */
#include "console/screen_pager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "base/code_page.h"
#include "console/keyboard.h"

namespace quillons {
namespace {

constexpr int pageRowCount = Screen::scrollBottom;  // rows 1-24; row 25 holds the prompt
constexpr unsigned char unknownCharacter = '?';
const std::string ctrlC = "\x03";

// The next character of UTF-8 text from position i, which it moves past; an invalid byte is one
// character of its own, returned as nullopt.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t value = 0;
  // The lead bytes 0xC0, 0xC1 and 0xF5 upwards are refused here, since they could begin only
  // overlong forms or values past the Unicode range.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // On a failure after this point i stands just past the lead byte, so the bytes that follow are
  // read again as characters of their own.
  if (i + length > text.size()) return std::nullopt;
  for (int k = 0; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    return std::nullopt;
  }
  i += length;
  return value;
}

unsigned char shownCharacter(std::optional<char32_t> character) {
  if (!character || *character < 0x20 || *character == 0x7F) return unknownCharacter;
  return cp437Of(*character).value_or(unknownCharacter);
}

void drawPage(Screen& screen, const std::vector<std::string>& rows, std::size_t top,
              std::string_view name) {
  screen.setColours(7, 0);
  screen.clearScreen();
  for (int row = 1; row <= pageRowCount && top + row - 1 < rows.size(); ++row) {
    screen.locate(row, 1);
    screen.writeText(rows[top + row - 1]);
  }
  // For 60 rows with top 0 this is 24, shown as 40%. The percentage is computed only while rows
  // remain below, so an empty text never reaches the division.
  const std::size_t shownTo = std::min(rows.size(), top + pageRowCount);
  std::string prompt(" ");
  prompt += name;
  if (shownTo >= rows.size()) {
    prompt += " -- End --   Space: back to QUILLONS   B: page before";
  } else {
    prompt += " -- More -- (" + std::to_string(shownTo * 100 / rows.size()) + "%)";
    prompt += "   Space: next page   B: back   Q: quit";
  }
  // Padding to 80 gives the whole row the reversed colours, and cutting a long name there keeps
  // the prompt from wrapping off row 25 and scrolling the page.
  prompt.resize(Screen::columnCount, ' ');
  screen.setColours(0, 7);
  screen.locate(Screen::rowCount, 1);
  screen.writeText(prompt);
}

}  // namespace

std::vector<std::string> screenRows(std::string_view text) {
  std::vector<std::string> rows;
  std::string row;
  bool rowOpen = false;  // a line has begun that has not ended yet
  for (std::size_t i = 0; i < text.size();) {
    // A CR without an LF after it is no line end and falls through to be shown as a question mark.
    if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      i += text[i] == '\r' ? 2 : 1;
      rows.push_back(row);
      row.clear();
      rowOpen = false;
      continue;
    }
    // The row is closed when a further character arrives, not when it fills, so a line of exactly
    // 80 characters followed by a line end gives no extra empty row.
    if (static_cast<int>(row.size()) == Screen::columnCount) {
      rows.push_back(row);
      row.clear();
    }
    rowOpen = true;
    if (text[i] == '\t') {
      ++i;
      // A tab gives at least one blank, and one that meets column 80 stops there instead of
      // running on into the next row.
      do {
        row += ' ';
      } while (row.size() % 8 != 0 && static_cast<int>(row.size()) < Screen::columnCount);
      continue;
    }
    row += static_cast<char>(shownCharacter(nextCharacter(text, i)));
  }
  if (rowOpen) rows.push_back(row);
  return rows;
}

void pageRows(Console console, const std::vector<std::string>& rows, std::string_view name) {
  Screen& screen = console.screen;
  const int foreground = screen.foreground();
  const int background = screen.background();
  // The highest top row that still fills the page: 36 for 60 rows, 0 when the text fits on one
  // page.
  const std::size_t lastTop = rows.size() > pageRowCount ? rows.size() - pageRowCount : 0;
  std::size_t top = 0;
  for (;;) {
    drawPage(screen, rows, top, name);
    const bool atEnd = top >= lastTop;
    const std::string key = console.keyboard.nextKey();
    const bool nextPage = key == " " || key == keys::scan(keys::pageDown);
    const bool nextRow = key == keys::enter || key == keys::scan(keys::down);
    if (key == "q" || key == "Q" || key == keys::escape || key == ctrlC) break;
    // Leaving here when the end is shown also keeps the single-row step below from taking top past
    // lastTop.
    if ((nextPage || nextRow) && atEnd) break;
    if (nextPage) top = std::min(top + pageRowCount, lastTop);
    if (nextRow) ++top;
    if (key == "b" || key == "B" || key == keys::scan(keys::pageUp)) {
      // The comparison comes before the subtraction because top is unsigned and would wrap round
      // below zero.
      top = top > pageRowCount ? top - pageRowCount : 0;
    }
    if (key == keys::scan(keys::up) && top > 0) --top;
  }
  screen.setColours(foreground, background);
}

bool fileCanBeRead(const std::string& file) {
  std::error_code error;
  // The check for a regular file comes first because on some systems a folder can be opened as a
  // stream. The error code overload reports a missing path as false instead of throwing.
  return std::filesystem::is_regular_file(file, error) &&
         std::ifstream(file, std::ios::binary).is_open();
}

void ScreenPager::show(std::string_view textName) {
  const std::string file = fileOf_(textName);
  const std::string name = std::filesystem::path(file).filename().string();
  std::ifstream in;
  if (fileCanBeRead(file)) in.open(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    pageRows(console_, {name + ": the file cannot be read."}, name);
    return;
  }
  pageRows(console_, screenRows(text), name);
}

}  // namespace quillons
