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

}  // namespace quillons
