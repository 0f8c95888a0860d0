/*
 * Fills lines word by word, once for each of the two sentences, so that the second starts a line
 * of its own.
 */
#include "platform/size_notice.h"

#include <sstream>

#include "console/screen.h"

namespace quillons {
namespace {

void appendWrapped(std::vector<std::string>& lines, const std::string& sentence,
                   std::size_t width) {
  std::istringstream words(sentence);
  std::string line;
  for (std::string word; words >> word;) {
    // The 1 is the blank before the word: at width 30, 28 characters and "at" make 31, so "at"
    // starts the next line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // The tail of a cut word stays in line, and the next word may join it.
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> sizeNotice(int windowColumns, int windowRows) {
  // At least 1, as the cutting loop above would never end at width 0.
  const std::size_t width = windowColumns > 0 ? static_cast<std::size_t>(windowColumns) : 1;
  std::vector<std::string> lines;
  appendWrapped(lines,
                "QUILL_EX needs a terminal of at least " + std::to_string(Screen::columnCount) +
                    " x " + std::to_string(Screen::rowCount) + "; this one is " +
                    std::to_string(windowColumns) + " x " + std::to_string(windowRows) + ".",
                width);
  appendWrapped(lines, "Make the window larger to go on, or press Q to end the program.", width);
  return lines;
}

}  // namespace quillons
