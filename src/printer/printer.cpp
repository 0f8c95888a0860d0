#include "printer/printer.h"

#include "base/errors.h"

namespace quillons {

void Printer::send(unsigned char byte) {
  try {
    port_.send(byte);
    if (byte == '\n' || byte == '\f') port_.flush();
  } catch (const DeviceError& error) {
    lastDeviceErrorName_ = error.device();
    throw;
  }
}

void Printer::putChar(unsigned char c) {
  if (c < 32) {
    writeControl(c);
    return;
  }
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
