/*
 * Lays out text by column through the device's own column, putChar and lineEnd.
 */
#include "console/output_device.h"

#include <span>
#include <string>

#include "base/number_format.h"

namespace quillons {

void OutputDevice::writeText(std::string_view text) {
  // At column 75 there are 6 places left.
  const int left = lineWidth + 1 - column();
  if (static_cast<int>(text.size()) > left && column() != 1) lineEnd();
  for (char c : text) putChar(static_cast<unsigned char>(c));
}

void OutputDevice::tabTo(int n) {
  // 85 becomes 5; 160 becomes 0 and then 1.
  if (n > lineWidth) n %= lineWidth;
  if (n < 1) n = 1;
  if (column() > n) lineEnd();
  while (column() < n) putChar(' ');
}

void OutputDevice::writePlainNumber(float x) {
  writeText(plainNumberText(x));
}

void OutputDevice::writeFormatted(std::string_view pattern, std::initializer_list<float> values) {
  // Unlike writeText, this does not move to a new line first.
  for (char c : formattedText(pattern, std::span<const float>(values.begin(), values.size()))) {
    putChar(static_cast<unsigned char>(c));
  }
}

}  // namespace quillons
