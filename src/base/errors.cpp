/*
 * Supplies the text that ProgramFault hands to std::runtime_error, so what() of a fault is the
 * message found here.
 */
#include "base/errors.h"

namespace quillons {

std::string errorMessage(int number) {
  switch (number) {
    case errors::outOfData:
      return "Out of DATA";
    case errors::illegalFunctionCall:
      return "Illegal function call";
    case errors::outOfMemory:
      return "Out of memory";
    case errors::typeMismatch:
      return "Type mismatch";
    case errors::deviceTimeout:
      return "Device timeout";
    case errors::deviceFault:
      return "Device fault";
    case errors::outOfPaper:
      return "Out of paper";
    case errors::fileNotFound:
      return "File not found";
    case errors::deviceIoError:
      return "Device I/O error";
    case errors::deviceUnavailable:
      return "Device unavailable";
    // A number added to the errors namespace without a case above ends up here, as 6 does now.
    default:
      return "Unprintable error";
  }
}

}  // namespace quillons
