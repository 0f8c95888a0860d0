#pragma once

#include <sys/types.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "printer/printer_port.h"

namespace quillons {

// Output buffered by line and delivered at each line end and form feed, so the lines already sent
// stay printed when a later one fails. Faults: a full disk 27, a broken pipe or failed spooler
// 25, a device that takes nothing within the time-out 24, a path that cannot be opened 68, any
// other write error 57.
class BufferedPort : public PrinterPort {
 public:
  void send(unsigned char byte) override { buffer_ += static_cast<char>(byte); }

 protected:
  // Hands out what is buffered and empties the buffer.
  std::string takeBuffer();
  // Writes all of data to fd, waiting up to the time-out whenever the descriptor is not ready.
  // Throws DeviceError.
  void writeAll(int fd, std::string_view data);

 private:
  std::string buffer_;
};

// file:PATH appends to a file; device:PATH writes to a character device such as /dev/usb/lp0.
class FilePort : public BufferedPort {
 public:
  enum class Kind { File, Device };
  FilePort(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}

  void flush() override;
  int status() override;

 private:
  int open() const;

  std::string path_;
  Kind kind_;
};

// command:CMD pipes each report into a spooler command run by /bin/sh; one command per report,
// ended by the report's form feed. Its output is discarded so it cannot disturb the screen.
class CommandPort : public BufferedPort {
 public:
  explicit CommandPort(std::string command);
  ~CommandPort() override;
  CommandPort(const CommandPort&) = delete;
  CommandPort& operator=(const CommandPort&) = delete;

  void flush() override;
  int status() override;

 private:
  void startJob();
  // Closes the pipe and waits for the command; true when it succeeded.
  bool finishJob();

  std::string command_;
  int pipe_ = -1;
  pid_t child_ = -1;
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
