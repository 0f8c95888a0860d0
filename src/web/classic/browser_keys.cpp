/*
 * Splits the numbers the page sends into two ranges, scan codes from scanKeyBase up and Unicode
 * characters below it, and turns each into the program's key string or into nothing.
 */
#include "web/classic/browser_keys.h"

#include "base/code_page.h"
#include "console/keyboard.h"

namespace quillons {

std::optional<std::string> programKeyOf(int code) {
  // 0x110000 is one past the last Unicode code point, so no character can be taken for a scan key.
  if (code >= scanKeyBase) {
    const int scan = code - scanKeyBase;
    const bool known = scan == keys::up || scan == keys::down || scan == keys::left ||
                       scan == keys::right || scan == keys::home || scan == keys::end ||
                       scan == keys::pageUp || scan == keys::pageDown || scan == keys::insert ||
                       scan == keys::del || (scan >= keys::f1 && scan <= keys::f10);
    if (!known) return std::nullopt;
    return keys::scan(static_cast<unsigned char>(scan));
  }
  if (code == '\r' || code == '\b' || code == '\x1b' || code == '\t')
    return std::string(1, static_cast<char>(code));
  if (code < 32 || code == 127) return std::nullopt;
  if (auto cp437 = cp437Of(static_cast<char32_t>(code)))
    return std::string(1, static_cast<char>(*cp437));
  return std::nullopt;
}

}  // namespace quillons
