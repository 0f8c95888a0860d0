#pragma once

#include <optional>
#include <string>

namespace quillons {

// The screen holds code page 437 characters; terminals and tests see them as Unicode.
char32_t unicodeOf(unsigned char cp437);
std::optional<unsigned char> cp437Of(char32_t unicode);
std::string utf8Of(unsigned char cp437);

}  // namespace quillons
