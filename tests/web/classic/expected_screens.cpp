// The in-memory console's answer for the classic view's tests: runs the program on a key script,
// exactly as the golden screen tests do, and prints what the screen shows when the keys run out
// (rows, colours, cursor, border) and every byte the printer received, as JSON.
//   quillons_classic_screens [--date MM-DD-YYYY] [--printer NAME] KEYS [ARGUMENT...]
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "testing/golden_session.h"

namespace {

using namespace quillons;

std::string jsonText(std::string_view text, bool bytes) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || (bytes && byte >= 0x80)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

int usage() {
  std::fprintf(stderr,
               "usage: quillons_classic_screens [--date D] [--printer NAME] KEYS [ARG...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string date = "01-01-2000";
  std::string printerName = "ready";
  std::size_t next = 0;
  while (next + 1 < words.size() && words[next].starts_with("--")) {
    if (words[next] == "--date") {
      date = words[next + 1];
    } else if (words[next] == "--printer") {
      printerName = words[next + 1];
    } else {
      return usage();
    }
    next += 2;
  }
  if (next >= words.size()) return usage();
  const std::string keys = words[next];
  const std::vector<std::string> arguments(words.begin() + static_cast<long>(next) + 1,
                                           words.end());

  GoldenSession session(arguments, keys);
  session.app.today = [date] { return date; };
  session.app.programName = "";  // the classic view names no program, as classic_main wires it
  // The page's printer settings; a fault here fails the first byte once, and the page's setting
  // is changed back by the test before it prints again.
  if (printerName == "offline") {
    session.port.setStatus(0x08);
  } else if (printerName == "full") {
    session.port.failAt(0, errors::outOfPaper);
  } else if (printerName == "fault") {
    session.port.failAt(0, errors::deviceFault);
  } else if (printerName == "ioerror") {
    session.port.failAt(0, errors::deviceIoError);
  } else if (printerName != "ready") {
    return usage();
  }
  session.run();

  const Screen& screen = session.screen;
  std::string json = "{\"ended\":" + std::string(session.ended() ? "true" : "false");
  json += ",\"rows\":[";
  for (int row = 1; row <= Screen::rowCount; ++row) {
    if (row > 1) json += ',';  // each part appended alone: g++ 12 warns of a copy onto itself
    json += jsonText(screen.row(row), false);
  }
  json += "],\"cells\":[";
  for (int row = 1; row <= Screen::rowCount; ++row) {
    for (int column = 1; column <= Screen::columnCount; ++column) {
      const Cell& cell = screen.cell(row, column);
      char item[32];
      std::snprintf(item, sizeof item, "%s[%d,%d,%d]", row + column > 2 ? "," : "", cell.foreground,
                    cell.background, cell.blink ? 1 : 0);
      json += item;
    }
  }
  const Cursor& cursor = screen.cursor();
  json += "],\"cursor\":{\"row\":" + std::to_string(cursor.row) +
          ",\"column\":" + std::to_string(cursor.column) +
          ",\"visible\":" + (cursor.visible ? "true" : "false") + "}";
  json += ",\"border\":" + std::to_string(screen.borderColour());
  json += ",\"report\":" + jsonText(session.port.bytes(), true);
  json += ",\"errorReport\":" + jsonText(session.end().errorReport, false) + "}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
