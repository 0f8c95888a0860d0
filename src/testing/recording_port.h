#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "printer/printer_port.h"

namespace quillons {

// Keeps every byte in memory; can be told to fail at a chosen byte, for tests.
class RecordingPort : public PrinterPort {
 public:
  void send(unsigned char byte) override;
  int status() override { return status_; }

  const std::string& bytes() const { return bytes_; }
  // The time-out setting when the latest byte was sent.
  int timeoutWhileSending() const { return timeoutWhileSending_; }
  void setStatus(int status) { status_ = status; }
  // The byte with this index (0 = the first byte ever sent) fails with the error number.
  void failAt(std::size_t byteIndex, int errorNumber);

 private:
  std::string bytes_;
  int status_ = readyStatus;
  std::optional<std::size_t> failIndex_;
  int failNumber_ = 0;
  std::size_t sent_ = 0;
  int timeoutWhileSending_ = -1;
};

}  // namespace quillons
