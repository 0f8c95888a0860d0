#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
