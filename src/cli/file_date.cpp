/*
 * Prints an instant in UTC to the second, taking the clock's time unless the environment gives
 * one, which must be read whole or is refused.
 */
#include "cli/file_date.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "base/text_services.h"
#include "requests/inputs.h"

namespace quillons {

std::string fileDate() {
  std::time_t seconds = std::time(nullptr);
  if (const char* given = std::getenv("SOURCE_DATE_EPOCH"); given != nullptr) {
    const std::string_view text(given);
    long long value = 0;
    // The parse stops at the first character that is no digit, so comparing end with the end of
    // the text refuses "12x". A minus is parsed, hence the test for value < 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Up to the year 9999, which the four digits of the year hold.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > 253402300799) {
      throw InputError(fmt::format(
          "SOURCE_DATE_EPOCH must be the whole seconds since 1970-01-01 UTC (not \"{}\"): unset "
          "it for today's date",
          excerpt(text)));
    }
    seconds = static_cast<std::time_t>(value);
  }
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // tm_year counts from 1900 and tm_mon from 0: December 2026 is held as 126 and 11.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace quillons
