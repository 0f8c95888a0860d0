/*
 * Runs the command-line tool inside the test's process, with string streams in place of its
 * outputs, and helps to build arguments and split output.
 */
#include "testing/tool_run.h"

#include <sstream>

#include "cli/commands.h"

namespace quillons {

int runTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
  arguments.insert(arguments.begin(), "quillons");
  std::vector<const char*> argv;
  // The pointers refer into the strings of arguments, so they are taken only after the insertion,
  // which may move them.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return runQuillons(static_cast<int>(argv.size()), argv.data(), out, err);
}

Outcome quillons(std::vector<std::string> arguments) {
  std::ostringstream out, err;
  const int status = runTool(std::move(arguments), out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  // A final line end adds no empty line: "a\r\nb\n" gives "a" and "b".
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.push_back(line);
  }
  return result;
}

}  // namespace quillons
