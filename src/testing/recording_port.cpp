#include "testing/recording_port.h"

#include "base/errors.h"

namespace quillons {

void RecordingPort::send(unsigned char byte) {
  timeoutWhileSending_ = timeout();
  if (delivery_ == Delivery::ByLine) {
    held_ += static_cast<char>(byte);
  } else {
    take(byte);
  }
}

void RecordingPort::flush() {
  std::string line;
  line.swap(held_);  // on a failure the rest of the line is lost, as on a real port
  for (char byte : line) take(static_cast<unsigned char>(byte));
}

void RecordingPort::take(unsigned char byte) {
  if (failIndex_ && *failIndex_ == bytes_.size()) {
    failIndex_.reset();
    throw DeviceError(failNumber_, firstPrinterName);
  }
  bytes_ += static_cast<char>(byte);
}

void RecordingPort::failAt(std::size_t byteIndex, int errorNumber) {
  failIndex_ = byteIndex;
  failNumber_ = errorNumber;
}

}  // namespace quillons
