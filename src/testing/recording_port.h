#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "printer/printer_port.h"

namespace quillons {

// Keeps every byte in memory; can be told to fail at a chosen byte, for tests. Each byte is taken
// as it is sent, or, like the real ports, the bytes of a line are held until its line end is
// flushed and then taken one by one up to a failing byte.
class RecordingPort : public PrinterPort {
 public:
  enum class Delivery { EachByte, ByLine };
  explicit RecordingPort(Delivery delivery = Delivery::EachByte) : delivery_(delivery) {}

  void send(unsigned char byte) override;
  void flush() override;
  int status() override { return status_; }
  std::uint64_t bytesTaken() const override { return bytes_.size(); }

  // The bytes taken.
  const std::string& bytes() const { return bytes_; }
  // The time-out setting when the latest byte was sent.
  int timeoutWhileSending() const { return timeoutWhileSending_; }
  void setStatus(int status) { status_ = status; }
  // The byte with this index (0 = the first byte ever sent) fails with the error number.
  void failAt(std::size_t byteIndex, int errorNumber);

 private:
  void take(unsigned char byte);

  Delivery delivery_;
  std::string bytes_;
  std::string held_;
  int status_ = readyStatus;
  std::optional<std::size_t> failIndex_;
  int failNumber_ = 0;
  int timeoutWhileSending_ = -1;
};

}  // namespace quillons
