#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillons {

// What one run of the quillons tool gave: its exit status and both outputs.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool in this process on the arguments that follow its name.
int runTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);
Outcome quillons(std::vector<std::string> arguments);

// The arguments followed by more.
std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more);

// The lines of a text, each without its line end (LF or CR LF).
std::vector<std::string> lines(const std::string& text);

}  // namespace quillons
