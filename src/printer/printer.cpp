#include "printer/printer.h"

#include <algorithm>

#include "base/errors.h"

namespace quillons {
namespace {

// Where one byte leaves the print head. A printable character in column 80 leaves it past the
// end of the line (81) until the line end that follows it is taken.
int positionAfter(int position, unsigned char byte) {
  if (byte >= 32) return position + 1;
  if (byte == '\r') return 1;
  if (byte == '\b' && position > 1) return position - 1;
  return position;
}

}  // namespace

void Printer::followTakenBytes() {
  const std::uint64_t taken = port_.bytesTaken() - takenCount_;
  const std::size_t count =
      static_cast<std::size_t>(std::min<std::uint64_t>(taken, untaken_.size()));
  for (std::size_t i = 0; i < count; ++i) {
    takenPosition_ = positionAfter(takenPosition_, static_cast<unsigned char>(untaken_[i]));
  }
  untaken_.erase(0, count);
  takenCount_ = port_.bytesTaken();
}

void Printer::send(unsigned char byte) {
  untaken_ += static_cast<char>(byte);
  try {
    port_.send(byte);
    if (byte == '\n' || byte == '\f') port_.flush();
  } catch (const DeviceError& error) {
    // The port has dropped what it had not delivered: the head stands where the taken bytes left
    // it.
    followTakenBytes();
    untaken_.clear();
    position_ = takenPosition_;
    lastDeviceErrorName_ = error.device();
    throw;
  }
  followTakenBytes();
}

void Printer::putChar(unsigned char c) {
  if (c < 32) {
    writeControl(c);
    return;
  }
  if (position_ > lineWidth) lineEnd();  // a line whose end a failed report never delivered
  send(c);
  if (position_ == lineWidth) {
    lineEnd();
  } else {
    ++position_;
  }
}

void Printer::lineEnd() {
  send('\r');
  position_ = 1;
  send('\n');
}

void Printer::writeControl(unsigned char code) {
  if (code == '\r') {
    lineEnd();
    return;
  }
  send(code);
  if (code == '\b' && position_ > 1) --position_;
}

}  // namespace quillons
