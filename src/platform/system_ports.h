#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "printer/printer_port.h"

namespace quillons {

// The error number of a write that failed with errno: a full disk or a file-size limit 27, a
// broken pipe 25, a device that has gone (a USB printer unplugged) 68, anything else 57.
int writeFaultNumber(int error);

// Output buffered by line and delivered at each line end and form feed, so the lines already sent
// stay printed when a later one fails. Writes never raise a signal: a reader that has gone or a
// file-size limit fails the write instead.
class BufferedPort : public PrinterPort {
 public:
  BufferedPort();

  void send(unsigned char byte) override { buffer_ += static_cast<char>(byte); }
  std::uint64_t bytesTaken() const override { return taken_; }

 protected:
  // Hands out what is buffered and empties the buffer.
  std::string takeBuffer();
  // Writes all of data to fd, waiting up to the time-out whenever the descriptor cannot take more;
  // adds what it wrote to written, also when it fails. Throws DeviceError.
  void writeAll(int fd, std::string_view data, std::size_t& written) const;
  void took(std::size_t count) { taken_ += count; }

 private:
  std::string buffer_;
  std::uint64_t taken_ = 0;
};

// file:PATH appends to a file; device:PATH writes to a character device such as /dev/usb/lp0.
// Neither waits to open: a FIFO that nobody reads is a printer that is not ready. The path is
// opened at a report's first line and closed after its form feed or a fault.
class FilePort : public BufferedPort {
 public:
  enum class Kind { File, Device };
  FilePort(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}
  ~FilePort() override;
  FilePort(const FilePort&) = delete;
  FilePort& operator=(const FilePort&) = delete;

  void flush() override;
  int status() override;

 private:
  int open() const;
  void closeDevice();

  std::string path_;
  Kind kind_;
  int fd_ = -1;
};

// command:CMD pipes each report into a spooler command run by /bin/sh in a process group of its
// own; one command per report, ended by the report's form feed. Its output is discarded so it
// cannot disturb the screen. The report reaches the spooler only when the spooler has read all of
// it and ended with status 0; until then none of its bytes count as taken.
class CommandPort : public BufferedPort {
 public:
  explicit CommandPort(std::string command) : command_(std::move(command)) {}
  ~CommandPort() override;
  CommandPort(const CommandPort&) = delete;
  CommandPort& operator=(const CommandPort&) = delete;

  void flush() override;
  int status() override;

  // Seconds the spooler has to end after the report's last byte before it is stopped and the
  // fault is 24: the system's own time-out setting, which the print command does not shorten.
  std::uint8_t spoolerTimeout() const { return spoolerTimeout_; }
  void setSpoolerTimeout(std::uint8_t seconds) { spoolerTimeout_ = seconds; }

 private:
  void startJob();
  // Waits for the spooler once the pipe is closed; throws 24 or 25 when it did not take the job.
  void finishJob();
  // Stops the spooler and its children at once.
  void abandonJob();
  void closeJob();
  bool spoolerHasEnded();
  bool waitForSpooler(int milliseconds);
  void collectSpooler();

  std::string command_;
  std::uint8_t spoolerTimeout_ = systemTimeout;
  int pipe_ = -1;
  int unread_ = -1;  // our own read end: what the spooler left in the pipe when it ended
  pid_t child_ = -1;
  int childHandle_ = -1;  // a pidfd, to wait for the spooler with a time-out
  int exitStatus_ = 0;
  bool collected_ = false;
  std::size_t jobBytes_ = 0;
};

// The QUILLONS_PRINTER setting was not of an accepted form.
class BadPrinterSetting : public std::invalid_argument {
 public:
  explicit BadPrinterSetting(const std::string& setting);
};

// The port for a QUILLONS_PRINTER setting: file:PATH, device:PATH, command:CMD or pdf:PATH.
std::unique_ptr<PrinterPort> openPrinterPort(std::string_view setting);

inline constexpr std::string_view defaultPrinterSetting = "file:LPT1.TXT";

}  // namespace quillons
