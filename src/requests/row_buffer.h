#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillons {

// A fixed text a sweep writes millions of times (the rest of a cable's line after the
// frequency), kept with room after it so that it is copied in whole blocks, without a call. A
// block holds the whole rest of nearly every line, so the loop over blocks is seldom taken.
class FixedText {
 public:
  static constexpr std::size_t block = 64;

  explicit FixedText(std::string_view text) : padded_(text), size_(text.size()) {
    padded_.append(block, '\0');
  }
  std::size_t size() const { return size_; }
  const char* blocks() const { return padded_.data(); }  // size() rounded up to whole blocks

 private:
  std::string padded_;
  std::size_t size_;
};

// A short text that changes often (a frequency), copied as one block.
struct ShortText {
  static constexpr std::size_t block = 32;
  char bytes[block] = {};
  std::size_t size = 0;
};

class SmallHundredths;

// Writes one line into the room a RowBuffer gave it. Its place is a local value, kept in a
// register while the line is built: the buffer's own end, which every character written might
// alias, would be stored and loaded again around each of them.
class LineWriter {
 public:
  explicit LineWriter(char* at) : at_(at) {}
  char* end() const { return at_; }

  void text(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // A fixed text; what it copies past its end is overwritten next.
  void text(const FixedText& text) {
    const char* from = text.blocks();
    const std::size_t size = text.size();
    std::memcpy(at_, from, FixedText::block);
    for (std::size_t at = FixedText::block; at < size; at += FixedText::block)
      std::memcpy(at_ + at, from + at, FixedText::block);
    at_ += size;
  }
  void text(const ShortText& text) {
    std::memcpy(at_, text.bytes, ShortText::block);
    at_ += text.size;
  }
  void character(char c) { *at_++ = c; }
  void integer(unsigned long long value) {
    at_ += digitCount(value);
    char* end = at_;
    while (value >= 100) {
      end -= 2;
      std::memcpy(end, pairs + value % 100 * 2, 2);
      value /= 100;
    }
    if (value >= 10) {
      std::memcpy(end - 2, pairs + value * 2, 2);
    } else {
      end[-1] = static_cast<char>('0' + value);
    }
  }
  // A shown value from its whole hundredths, with its two decimals ("9.64", "-0.05", "0.00").
  void hundredths(long long units) {
    if (units >= 0 && units < 100000) {  // below 1000: nearly every value a sweep shows
      const auto small = static_cast<unsigned>(units);
      const unsigned whole = small / 100;
      if (whole >= 100) {
        *at_++ = static_cast<char>('0' + whole / 100);
        std::memcpy(at_, pairs + whole % 100 * 2, 2);
        at_ += 2;
      } else if (whole >= 10) {
        std::memcpy(at_, pairs + whole * 2, 2);
        at_ += 2;
      } else {
        *at_++ = static_cast<char>('0' + whole);
      }
      *at_++ = '.';
      std::memcpy(at_, pairs + (small - whole * 100) * 2, 2);
      at_ += 2;
      return;
    }
    if (units < 0) character('-');
    const unsigned long long magnitude = units < 0 ? 0 - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    integer(magnitude / 100);
    character('.');
    std::memcpy(at_, pairs + magnitude % 100 * 2, 2);
    at_ += 2;
  }
  // The same, taking a value from 0.00 to 99.99 from the table: one load and one store, what is
  // copied past its end overwritten next.
  inline void hundredths(long long units, const SmallHundredths& small);
  // The same value as a JSON serialiser writes the double units / 100: the shortest decimal, and
  // at least one digit after the point ("3.0", "3.5", "9.64"). Not for 10^15 and more, which the
  // serialiser writes with an exponent.
  void jsonHundredths(long long units) {
    if (units < 0) character('-');
    const unsigned long long magnitude = units < 0 ? 0 - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    integer(magnitude / 100);
    character('.');
    const unsigned long long cents = magnitude % 100;
    character(static_cast<char>('0' + cents / 10));
    if (cents % 10 != 0) character(static_cast<char>('0' + cents % 10));
  }

 private:
  static int digitCount(unsigned long long value) {
    int count = 1;
    while (value >= 100) {
      value /= 100;
      count += 2;
    }
    return value >= 10 ? count + 1 : count;
  }

  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";

  char* at_;
};

// The texts of the shown values 0.00 to 99.99 ("0.00", "9.64", "99.99"), as LineWriter writes
// them, each in eight bytes with its length in the last: most values a sweep shows are below 100,
// and the digits of each would cost some twenty instructions and a guess at their count.
class SmallHundredths {
 public:
  static constexpr long long count = 10000;

  SmallHundredths() : texts_(count) {
    for (long long units = 0; units < count; ++units) {
      char text[48];
      LineWriter writer(text);
      writer.hundredths(units);
      Text& entry = texts_[static_cast<std::size_t>(units)];
      const auto size = static_cast<std::size_t>(writer.end() - text);
      std::memcpy(entry.bytes, text, size);
      entry.bytes[lengthAt] = static_cast<char>(size);
    }
  }
  // Eight bytes, the text first, for units from 0 to count - 1.
  const char* bytes(long long units) const { return texts_[static_cast<std::size_t>(units)].bytes; }
  static std::size_t size(const char* bytes) { return static_cast<std::size_t>(bytes[lengthAt]); }

 private:
  static constexpr std::size_t lengthAt = 7;
  struct Text {
    char bytes[8] = {};
  };
  std::vector<Text> texts_;
};

void LineWriter::hundredths(long long units, const SmallHundredths& small) {
  if (units >= 0 && units < SmallHundredths::count) {
    const char* bytes = small.bytes(units);
    std::memcpy(at_, bytes, 8);
    at_ += SmallHundredths::size(bytes);
    return;
  }
  hundredths(units);
}

// The bytes of a run of sweep rows, built in memory: a sweep writes tens of millions of fields,
// and stream inserts or string appends would cost more than the calculation. Each line asks for
// room for all of it, and its writes do not check.
class RowBuffer {
 public:
  // A writer for the next line of at most size bytes.
  LineWriter line(std::size_t size) {
    // Room also for a fixed text's last block beyond the line.
    if (used_ + size + FixedText::block > capacity_) grow(used_ + size + FixedText::block);
    return LineWriter(data_.get() + used_);
  }
  void finish(const LineWriter& line) {
    used_ = static_cast<std::size_t>(line.end() - data_.get());
  }
  // A whole text, such as the head of a document.
  void text(std::string_view text) {
    LineWriter writer = line(text.size());
    writer.text(text);
    finish(writer);
  }
  void clear() { used_ = 0; }
  std::string_view bytes() const { return {data_.get(), used_}; }

 private:
  void grow(std::size_t needed) {
    std::size_t capacity = capacity_ == 0 ? std::size_t{1} << 16 : capacity_;
    while (capacity < needed) capacity *= 2;
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (used_ != 0) std::memcpy(data.get(), data_.get(), used_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace quillons
