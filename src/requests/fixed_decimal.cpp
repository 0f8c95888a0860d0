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

char* shortDecimal(char* first, float value) {
  if (!(value >= 0.1f && value < 1e5f)) return nullptr;
  // Seven significant digits: the places after the point that leave them, 7 below 1, 2 from 10^4.
  static constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  int decimals = 7;
  while (decimals > 2 && value >= powersOfTen[7 - decimals]) --decimals;
  const float scale = powersOfTen[decimals];
  // Fewer than 2^24 units, so a float holds them, and the float quotient of two exact values is
  // the float nearest the decimal: it is that decimal's float or no decimal of these places has it.
  const auto units = static_cast<long>(static_cast<double>(value) * scale + 0.5);  // above 0
  if (static_cast<float>(units) / scale != value) return nullptr;
  // The decimal lies within half a unit of the float's last place either side, as does every
  // other that reads back as the float. The decimals' step is wider than that unit in every
  // decade here (seven digits are fewer than a float's 24 bits hold: at 9999 the step is 0.001
  // and the unit 2^-10), so no other decimal of these places lies there, and one with fewer
  // digits would be one of them: this one, its trailing zeros dropped, is the shortest.

  char digits[8];  // the units, with as many leading zeros as put one digit before the point
  int count = 0;
  for (long rest = units; rest != 0 || count <= decimals; rest /= 10)
    digits[count++] = static_cast<char>('0' + rest % 10);
  int shownDecimals = decimals;
  while (shownDecimals > 0 && digits[decimals - shownDecimals] == '0') --shownDecimals;
  char* at = first;
  for (int place = count - 1; place >= decimals; --place) *at++ = digits[place];
  if (shownDecimals > 0) {
    *at++ = '.';
    for (int place = decimals - 1; place >= decimals - shownDecimals; --place)
      *at++ = digits[place];
  }
  return at;
}

char* shortestFixed(char* first, char* last, float value) {
  if (last - first >= 10) {
    if (char* end = shortDecimal(first, value)) return end;
  }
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
