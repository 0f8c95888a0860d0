/*
 * Gathers output in a fixed array, hands it to a descriptor with write(2) and keeps the errno of
 * the first failure. Text enters through xsputn and overflow and leaves through drain and
 * writeAll; a flush of the stream arrives at drain by way of sync. Once error_ is set, writeAll no
 * longer enters its loop, so the failure lasts and reaches the stream through the return values of
 * the overrides. checkWritten turns that stream state into an exception, so it sees a failure of
 * buffered bytes only after a flush.
 */
#include "cli/output_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quillons {

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorBuffer::writeAll(const char* data, std::size_t size) {
  while (size > 0 && error_ == 0) {
    // write may take fewer bytes than it was offered, so the loop moves on by what was taken. An
    // EINTR sets no error and repeats the call with the same bytes.
    const ssize_t written = ::write(fd_, data, size);
    if (written >= 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor left non-blocking by whoever started us: wait until it takes more.
      pollfd ready{fd_, POLLOUT, 0};
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) error_ = errno;
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  return error_ == 0;
}

bool DescriptorBuffer::drain() {
  const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The array is emptied after a failed write too: bytes that did not go out are dropped, not
  // tried again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  // Called with eof there is no character to store, and not_eof gives a result that does not read
  // as failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
  // Without this test, small pieces would still be copied into the array and reported as written
  // after a failure.
  if (error_ != 0) return 0;
  const auto room = epptr() - pptr();
  if (size <= room) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  // A block larger than the room left goes out at once, after what is buffered.
  if (!drain() || !writeAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int DescriptorBuffer::sync() {
  return drain() ? 0 : -1;
}

std::string writeFailureMessage(std::string_view what, int error) {
  std::string message = "cannot write " + std::string(what);
  if (error != 0) message += ": " + std::system_category().message(error);
  return message;
}

void checkWritten(std::ostream& out, std::string_view what) {
  if (out) return;
  // A stream with another kind of buffer gives a null pointer here and so the error 0, which
  // leaves the reason out of the message.
  const auto* descriptor = dynamic_cast<const DescriptorBuffer*>(out.rdbuf());
  const int error = descriptor ? descriptor->error() : 0;
  throw OutputError(writeFailureMessage(what, error), error == EPIPE);
}

}  // namespace quillons
