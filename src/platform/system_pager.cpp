/*
 * Resolves the name to a file, picks a pager for it and runs that as a foreground job; a job that
 * reports failure becomes an out-of-memory ProgramFault.
 */
#include "platform/system_pager.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "console/screen_pager.h"
#include "platform/foreground_job.h"

namespace quillons {
namespace {

// Gives the first match in PATH order. An unset PATH counts as /usr/bin:/bin, and an empty entry
// before a colon means the current directory.
std::optional<std::string> findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace

void SystemPager::show(std::string_view name) {
  // Only an outside pager gets the resolved file; the fallback is handed the name as it came.
  const std::string file = fileOf_(name);
  // An outside pager would say it on the cleared screen and be gone before it could be read.
  if (!fileCanBeRead(file)) return fallback_.show(name);
  std::vector<std::string> arguments;
  if (auto less = findOnPath("less")) {
    arguments = {*less, "-e", "-K", file};
  } else if (auto more = findOnPath("more")) {
    arguments = {*more, file};
  } else {
    return fallback_.show(name);
  }
  if (!runForegroundJob(arguments, terminal_)) throw ProgramFault(errors::outOfMemory);
}

}  // namespace quillons
