#pragma once

#include <string_view>

namespace quillons {

// README.DOC as the build found it, for the page, which has no files to read.
std::string_view readmeText();

}  // namespace quillons
