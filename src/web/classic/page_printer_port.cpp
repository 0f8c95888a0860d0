/*
 * Plays a printer whose condition is read afresh through a callback, and keeps the accepted bytes
 * in one growing string. send appends a byte or throws, flush hands on the part after delivered_,
 * and status reports only off line as not ready, so the other faults appear when a byte is sent.
 */
#include "web/classic/page_printer_port.h"

#include <array>
#include <utility>

#include "base/errors.h"

namespace quillons {
namespace {

// Selected clear and the I/O error bit set: never the ready value.
constexpr int offLineStatus = 0x08;

std::optional<int> errorNumberOf(PrinterCondition condition) {
  switch (condition) {
    case PrinterCondition::OutOfPaper:
      return errors::outOfPaper;
    case PrinterCondition::DeviceFault:
      return errors::deviceFault;
    case PrinterCondition::Timeout:
      return errors::deviceTimeout;
    case PrinterCondition::IoError:
      return errors::deviceIoError;
    case PrinterCondition::OffLine:
      return errors::deviceUnavailable;  // taken off line after the status said ready
    case PrinterCondition::Ready:
      break;
  }
  return std::nullopt;
}

// The order matters: printerConditionNames returns it as it stands, and ready has to come first.
constexpr std::array<std::pair<std::string_view, PrinterCondition>, 6> named = {{
    {"ready", PrinterCondition::Ready},
    {"offline", PrinterCondition::OffLine},
    {"full", PrinterCondition::OutOfPaper},
    {"fault", PrinterCondition::DeviceFault},
    {"timeout", PrinterCondition::Timeout},
    {"ioerror", PrinterCondition::IoError},
}};

}  // namespace

std::optional<PrinterCondition> printerConditionNamed(std::string_view name) {
  for (const auto& [text, condition] : named) {
    if (text == name) return condition;
  }
  return std::nullopt;
}

std::vector<std::string_view> printerConditionNames() {
  std::vector<std::string_view> names;
  for (const auto& entry : named) names.push_back(entry.first);
  return names;
}

void PagePrinterPort::send(unsigned char byte) {
  if (const auto number = errorNumberOf(condition_())) {
    flush();  // what the printer took before the fault stays printed
    throw DeviceError(*number, firstPrinterName);
  }
  bytes_ += static_cast<char>(byte);
}

void PagePrinterPort::flush() {
  // With nothing new, the delivery is not called. After "AB\r\n" has gone out delivered_ is 4, so
  // the next piece starts at the fifth byte.
  if (delivered_ == bytes_.size()) return;
  delivery_(std::string_view(bytes_).substr(delivered_));
  // Moved on only once the delivery has returned; if it throws, the next flush offers the same
  // bytes again.
  delivered_ = bytes_.size();
}

int PagePrinterPort::status() {
  return condition_() == PrinterCondition::OffLine ? offLineStatus : readyStatus;
}

}  // namespace quillons
