#include "requests/user_file.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/input_limits.h"
#include "base/text_services.h"

namespace quillons {
namespace {

[[noreturn]] void cannotRead(const std::string& path, std::string_view why) {
  throw InputError(fmt::format("cannot read {}: {}", shownFileName(path), why));
}

}  // namespace

std::string readWholeFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) cannotRead(path, "it is a folder");
  // A regular file says its size: a large one is refused without a byte read.
  if (std::filesystem::is_regular_file(status)) {
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > largestFileBytes) throw InputError(fileTooLargeRefusal(path));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) cannotRead(path, std::strerror(errno));
  // Anything else (a pipe, a device, a file that grew) is read no further than one block past the
  // limit, which is enough to know it is too large.
  std::string text;
  std::array<char, 1 << 16> block;
  while (text.size() <= largestFileBytes) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) cannotRead(path, std::strerror(errno));
  if (text.size() > largestFileBytes) throw InputError(fileTooLargeRefusal(path));
  return text;
}

}  // namespace quillons
