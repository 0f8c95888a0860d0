#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer/printer_port.h"

namespace quillons {

// What the page's printer does with the next byte, chosen in the page (the address's printer=NAME
// or its printer menu) and read again at every status request and byte, so it can change mid-run.
enum class PrinterCondition { Ready, OffLine, OutOfPaper, DeviceFault, Timeout, IoError };

// The condition a name in the address stands for: ready, offline, full, fault, timeout, ioerror.
std::optional<PrinterCondition> printerConditionNamed(std::string_view name);
// Every name, in the order of the conditions, ready first.
std::vector<std::string_view> printerConditionNames();

// The page's printer: it keeps every byte the printer accepts, for the whole run, and hands the
// page each completed line as it is flushed. A faulty condition fails the next byte with the
// program's error number, as the file port does on a full disk; off line, the status is not ready.
class PagePrinterPort : public PrinterPort {
 public:
  using ConditionSource = std::function<PrinterCondition()>;
  using Delivery = std::function<void(std::string_view)>;

  PagePrinterPort(ConditionSource condition, Delivery delivery)
      : condition_(std::move(condition)), delivery_(std::move(delivery)) {}

  void send(unsigned char byte) override;
  void flush() override;
  int status() override;
  // Every byte it accepted is taken: a faulty condition fails a byte before it is accepted.
  std::uint64_t bytesTaken() const override { return bytes_.size(); }

  // Every byte accepted in the run, delivered or not.
  const std::string& bytes() const { return bytes_; }

 private:
  ConditionSource condition_;
  Delivery delivery_;
  std::string bytes_;
  std::size_t delivered_ = 0;
};

}  // namespace quillons
