#pragma once

#include <stdexcept>
#include <string>

namespace quillons {

// The program's error numbers, as the fault handler and the final error report know them.
namespace errors {
inline constexpr int outOfData = 4;
inline constexpr int illegalFunctionCall = 5;
inline constexpr int outOfMemory = 7;
inline constexpr int typeMismatch = 13;
inline constexpr int deviceTimeout = 24;
inline constexpr int deviceFault = 25;
inline constexpr int outOfPaper = 27;
inline constexpr int fileNotFound = 53;
inline constexpr int deviceIoError = 57;
inline constexpr int deviceUnavailable = 68;
}  // namespace errors

// The standard message of an error number ("Out of paper"); "Unprintable error" for unknown ones.
std::string errorMessage(int number);

// Any failure of the platform or of the data that the program itself cannot handle.
class ProgramFault : public std::runtime_error {
 public:
  explicit ProgramFault(int number) : std::runtime_error(errorMessage(number)), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// A failure of a character device, carrying the device's eight-character name ("LPT1    ").
class DeviceError : public ProgramFault {
 public:
  DeviceError(int number, std::string device) : ProgramFault(number), device_(std::move(device)) {}
  const std::string& device() const { return device_; }

 private:
  std::string device_;
};

inline constexpr const char* firstPrinterName = "LPT1    ";

}  // namespace quillons
