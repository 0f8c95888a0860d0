/*
 * Sets both signals to SIG_IGN, which holds process-wide and passes through exec unless reset.
 */
#include "platform/device_signals.h"

#include <csignal>
#include <initializer_list>

namespace quillons {

void ignoreDeviceSignals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int signal : {SIGPIPE, SIGXFSZ}) sigaction(signal, &ignore, nullptr);
}

}  // namespace quillons
