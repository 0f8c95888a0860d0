#pragma once

#include <cmath>
#include <cstring>
#include <ostream>
#include <string_view>

#include "cli/output_stream.h"

namespace quillons {

// Builds a sweep's lines in a fixed buffer and hands them to the stream in large blocks: a sweep
// writes tens of millions of fields, and small string appends would cost more than the
// calculations. Each line first asks for room for all of it; the writes themselves do not check.
// A block the stream does not take throws OutputError, which ends the sweep; the owner flushes
// the last block.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out) {}
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  // Room for the next size bytes (at most the buffer's size).
  void room(std::size_t size) {
    if (used_ + size > sizeof data_) flush();
  }

  void text(std::string_view text) {
    if (text.size() <= 32) {  // most fields: a loop is cheaper than a call to memcpy
      for (char c : text) data_[used_++] = c;
      return;
    }
    std::memcpy(data_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  void character(char c) { data_[used_++] = c; }
  void integer(unsigned long long value) {
    char digits[20];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) data_[used_++] = digits[--count];
  }
  // A shown value with its two decimals.
  void hundredths(float value) {
    long long units = std::llround(static_cast<double>(value) * 100);
    if (units < 0) {
      character('-');
      units = -units;
    }
    integer(static_cast<unsigned long long>(units / 100));
    data_[used_++] = '.';
    data_[used_++] = static_cast<char>('0' + units % 100 / 10);
    data_[used_++] = static_cast<char>('0' + units % 10);
  }
  // The same value as a JSON serialiser writes the double units / 100: the shortest decimal, and
  // at least one digit after the point ("3.0", "3.5", "9.64"). Not for 10^15 and more, which the
  // serialiser writes with an exponent.
  void jsonHundredths(long long units) {
    if (units < 0) {
      character('-');
      units = -units;
    }
    integer(static_cast<unsigned long long>(units / 100));
    data_[used_++] = '.';
    data_[used_++] = static_cast<char>('0' + units % 100 / 10);
    if (units % 10 != 0) data_[used_++] = static_cast<char>('0' + units % 10);
  }
  void csvLineEnd() { text("\r\n"); }

  void flush() {
    out_.write(data_, static_cast<std::streamsize>(used_));
    used_ = 0;
    checkWritten(out_, "standard output");
  }

 private:
  std::ostream& out_;
  char data_[1 << 16];
  std::size_t used_ = 0;
};

}  // namespace quillons
