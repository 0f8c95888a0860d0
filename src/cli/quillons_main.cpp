#include <unistd.h>

#include <csignal>
#include <iostream>
#include <ostream>

#include "cli/commands.h"
#include "cli/output_stream.h"

int main(int argc, char** argv) {
  // A reader that goes away makes the next write fail with EPIPE, which the tool takes as the end
  // of its output, and a file-size limit makes it fail with EFBIG, which it reports: neither is a
  // signal that ends the tool midway.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  quillons::DescriptorBuffer standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  return quillons::runQuillons(argc, argv, out, std::cerr);
}
