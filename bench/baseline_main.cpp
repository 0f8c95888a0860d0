// The yardstick of the tool's start: a program that links only the C++ library and fmt and
// prints a table the size of `quillons insertion-loss` (13 rows of four values under a heading),
// so that the time of one table can be given as a ratio to what any such program takes here.
#include <fmt/format.h>

#include <cstdio>
#include <string>

int main() {
  std::string text =
      "Insertion loss at 2400 MHz, 50 Ft, connector #1 TYPE N, connector #2 TYPE N\n\n";
  text += fmt::format("{:>11}{:>19}{:>17}{:>14}{:>15}\n", "OSTREL", "ATTENUATION", "ATTENUATION",
                      "INSERTION", "EFFICIENCY");
  text += fmt::format("{:>13}{:>17}{:>16}{:>17}{:>13}\n", "CABLE TYPE", "dB PER 100 Ft", "dB TOTAL",
                      "LOSS TOTAL dB", "IN PERCENT");
  text += std::string(77, '-') + "\n";
  for (int cable = 1; cable <= 13; ++cable) {
    const double per100 = 9.64 / cable;
    text += fmt::format("   {:<10}{:>12.2f}{:>18.2f}{:>15.2f}{:>15.2f}\n",
                        fmt::format("SQ{}P-50", cable * 5), per100, per100 / 2, per100 / 2 + 0.1,
                        100 / (1 + per100));
  }
  text += std::string(77, '=') + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
