#include "requests/fixed_decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace quillons {

char* fewestFixedDecimals(char* first, char* last, float value) {
  // Fewer decimals round further from the float: the first that reads back is the shortest.
  constexpr int mostDecimals = 50;
  const auto room = static_cast<std::size_t>(last - first);
  for (int decimals = 0;; ++decimals) {
    const auto written = fmt::format_to_n(first, room, "{:.{}f}", value, decimals);
    char* end = first + std::min(written.size, room);
    if (decimals == mostDecimals || std::strtof(std::string(first, end).c_str(), nullptr) == value)
      return end;
  }
}

char* shortestFixed(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed).ptr;
#else
  return fewestFixedDecimals(first, last, value);
#endif
}

unsigned long long wholeHertz(float mhz) {
  char text[64];
  const char* end = shortestFixed(text, text + sizeof text, mhz);
  unsigned long long hertz = 0;
  int decimals = -1;  // digits after the point taken so far; -1 before the point
  bool up = false;
  for (const char* c = text; c != end; ++c) {
    if (*c == '.') {
      decimals = 0;
    } else if (decimals < 6) {
      hertz = hertz * 10 + static_cast<unsigned long long>(*c - '0');
      if (decimals >= 0) ++decimals;
    } else {
      if (decimals == 6) up = *c >= '5';
      ++decimals;
    }
  }
  for (int place = std::max(decimals, 0); place < 6; ++place) hertz *= 10;
  return up ? hertz + 1 : hertz;
}

}  // namespace quillons
