#pragma once

#include <ostream>
#include <string>

#include "cli/output_stream.h"

namespace quillons {

// A file that is whole or absent: the bytes go to a temporary file in the target's folder, which
// replaces the target only once it is complete and on the disk. Until then, and after any
// failure, an existing target stays as it was. Failures throw OutputError naming the target.
class AtomicOutputFile {
 public:
  explicit AtomicOutputFile(std::string target);
  ~AtomicOutputFile();  // removes the temporary file unless it was committed
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  std::ostream& stream() { return stream_; }
  // Writes out what is buffered, then puts the file in the target's place.
  void commit();

 private:
  int openTemporary();  // checks the target, then creates the temporary file beside it
  [[noreturn]] void fail(int error);

  std::string target_;  // as the user named it, for messages
  std::string path_;    // where the file goes: the target, or the file a symbolic link names
  std::string temporary_;
  int fd_ = -1;
  DescriptorBuffer buffer_;
  std::ostream stream_;
};

}  // namespace quillons
