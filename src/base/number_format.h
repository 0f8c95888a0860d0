#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillons {

// The plain number form: a sign place ("-" or blank), up to 7 significant digits in fixed or
// exponent notation (".5", "100", "1.234568E+07"), and one blank after.
std::string plainNumberText(float x);

// The pattern rule: each "###.##"-style field of the pattern takes the next value, rounded half up
// and right-aligned; a value too wide for its field is written as "%" and all its digits.
std::string formattedText(std::string_view pattern, std::span<const float> values);

}  // namespace quillons
