#pragma once

#include <cstdint>
#include <string>

#include "console/output_device.h"
#include "printer/printer_port.h"

namespace quillons {

// The printer as an output device: an 80-column line, CR LF line ends, and a print position that
// lasts for the whole run, across reports. The position is where the bytes the port has taken
// left the print head: when a port fails, the bytes it never delivered do not count.
class Printer : public OutputDevice {
 public:
  explicit Printer(PrinterPort& port) : port_(port), takenCount_(port.bytesTaken()) {}

  void lineEnd() override;
  int column() const override { return position_; }
  // Sends one control character: CR (followed by LF), backspace, or another code such as the form
  // feed, which leaves the position where it is.
  void writeControl(unsigned char code);

  PrinterPort& port() { return port_; }
  // The device of the most recent device error in the run; empty before the first.
  const std::string& lastDeviceErrorName() const { return lastDeviceErrorName_; }

 protected:
  void putChar(unsigned char c) override;

 private:
  void send(unsigned char byte);
  // Moves the taken position over the bytes the port has taken since the last call.
  void followTakenBytes();

  PrinterPort& port_;
  int position_ = 1;       // after every byte sent
  int takenPosition_ = 1;  // after the bytes the port has taken
  std::uint64_t takenCount_;
  std::string untaken_;  // sent, not yet taken
  std::string lastDeviceErrorName_;
};

}  // namespace quillons
