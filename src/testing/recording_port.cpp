#include "testing/recording_port.h"

#include "base/errors.h"

namespace quillons {

void RecordingPort::send(unsigned char byte) {
  if (failIndex_ && *failIndex_ == sent_) {
    failIndex_.reset();
    throw DeviceError(failNumber_, firstPrinterName);
  }
  ++sent_;
  timeoutWhileSending_ = timeout();
  bytes_ += static_cast<char>(byte);
}

void RecordingPort::failAt(std::size_t byteIndex, int errorNumber) {
  failIndex_ = byteIndex;
  failNumber_ = errorNumber;
}

}  // namespace quillons
