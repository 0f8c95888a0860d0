/*
 * Tries the name as given, then under the prefix of the running executable, and treats any lookup
 * error as not found.
 */
#include "platform/readme_file.h"

#include <filesystem>
#include <system_error>

namespace quillons {

std::string installedTextFile(std::string_view textName) {
  namespace fs = std::filesystem;
  const std::string name(textName);
  std::error_code error;
  if (fs::is_regular_file(name, error)) return name;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    // /opt/q/bin/prog looks for /opt/q/share/quillons/README.DOC.
    const fs::path installed = program.parent_path().parent_path() / "share" / "quillons" / name;
    if (fs::is_regular_file(installed, error)) return installed.string();
  }
  return name;
}

}  // namespace quillons
