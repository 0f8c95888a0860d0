#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillons {

// Where printed bytes go. A port reports a failure by throwing DeviceError with the program's error
// number; it keeps the printer's time-out setting, which the print command shortens while it
// prints.
class PrinterPort {
 public:
  static constexpr int readyStatus = 144;  // not busy and selected, no other bit
  static constexpr std::uint8_t systemTimeout = 20;

  virtual ~PrinterPort() = default;
  virtual void send(unsigned char byte) = 0;
  // Delivers what is buffered; called at every line end and form feed.
  virtual void flush() {}
  virtual int status() = 0;

  std::uint8_t timeout() const { return timeout_; }
  void setTimeout(std::uint8_t seconds) { timeout_ = seconds; }

 private:
  std::uint8_t timeout_ = systemTimeout;
};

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
