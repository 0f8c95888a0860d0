#pragma once

#include <array>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace quillons {

// A write that failed; its message is the one line the user sees. A reader that went away (a
// closed pipe) is no failure of the tool's: it ends the program quietly.
class OutputError : public std::runtime_error {
 public:
  OutputError(const std::string& message, bool readerGone)
      : std::runtime_error(message), readerGone_(readerGone) {}
  bool readerGone() const { return readerGone_; }

 private:
  bool readerGone_;
};

// A stream buffer over a file descriptor that keeps the reason of the first write that failed.
// After a failure it writes nothing more, so a sweep into a full disk or a closed pipe stops at
// once. The owner flushes it: the destructor does not, as it could not report a failure.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  int error() const { return error_; }  // errno of the write that failed, 0 while none has

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool drain();
  bool writeAll(const char* data, std::size_t size);

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_;
};

// Throws OutputError when out has failed: "cannot write WHAT", with the reason where out writes
// through a DescriptorBuffer.
void checkWritten(std::ostream& out, std::string_view what);

// The message of a write to what that failed with the errno error (0: reason unknown).
std::string writeFailureMessage(std::string_view what, int error);

}  // namespace quillons
