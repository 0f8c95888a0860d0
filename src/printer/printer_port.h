#pragma once

#include <cstdint>

namespace quillons {

// Where printed bytes go. A port reports a failure by throwing DeviceError with the program's error
// number; after a failure it holds none of the bytes it had not yet delivered. It keeps the
// printer's time-out setting, which the print command shortens while it prints.
class PrinterPort {
 public:
  static constexpr int readyStatus = 144;  // not busy and selected, no other bit
  static constexpr std::uint8_t systemTimeout = 20;

  virtual ~PrinterPort() = default;
  virtual void send(unsigned char byte) = 0;
  // Delivers what is buffered; called at every line end and form feed.
  virtual void flush() {}
  virtual int status() = 0;
  // How many of the bytes sent in the run the device has taken: the printer position follows
  // these alone, so a report that failed before its bytes arrived leaves the position alone.
  virtual std::uint64_t bytesTaken() const = 0;

  // Seconds a write may wait for the device before the fault is 24.
  std::uint8_t timeout() const { return timeout_; }
  void setTimeout(std::uint8_t seconds) { timeout_ = seconds; }

 private:
  std::uint8_t timeout_ = systemTimeout;
};

}  // namespace quillons
