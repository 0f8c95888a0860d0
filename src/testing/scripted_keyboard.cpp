/*
 * Turns a key script into a queue of keys and plays them to the program in place of a user.
 * Parsing happens when text is typed in, so a bad script throws std::invalid_argument before any
 * of its keys is queued. The program takes keys from the front, and ScriptExhausted ends the run
 * once it waits for one that is not there.
 */
#include "testing/scripted_keyboard.h"

#include <cctype>
#include <map>

namespace quillons {
namespace {

std::string namedKey(const std::string& name) {
  static const std::map<std::string, std::string> named = {
      {"ret", keys::enter},
      {"bs", keys::backspace},
      {"esc", keys::escape},
      {"space", " "},
      {"tab", "\t"},
      {"up", keys::scan(keys::up)},
      {"down", keys::scan(keys::down)},
      {"left", keys::scan(keys::left)},
      {"right", keys::scan(keys::right)},
      {"home", keys::scan(keys::home)},
      {"end", keys::scan(keys::end)},
      {"pgup", keys::scan(keys::pageUp)},
      {"pgdn", keys::scan(keys::pageDown)},
      {"ins", keys::scan(keys::insert)},
      {"del", keys::scan(keys::del)},
      {"lt", "<"},
      {"unlisted", keys::unlisted},
  };
  if (auto found = named.find(name); found != named.end()) return found->second;
  if (name.size() == 3 && name.starts_with("c-") &&
      std::isalpha(static_cast<unsigned char>(name[2]))) {
    // Maps a letter of either case to 1 to 26: <c-c> gives 'C' - 'A' + 1 = 3.
    return std::string(
        1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[2])) - 'A' + 1));
  }
  if (name.size() >= 2 && name[0] == 'f') {
    // A name such as "foo" has no number here, and std::stoi itself then throws
    // std::invalid_argument.
    const int n = std::stoi(name.substr(1));
    if (n >= 1 && n <= 10) return keys::scan(static_cast<unsigned char>(keys::f1 + n - 1));
  }
  throw std::invalid_argument("unknown key name <" + name + ">");
}

}  // namespace

std::deque<std::string> parseKeyScript(std::string_view script) {
  std::deque<std::string> result;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == ' ' || c == '\n' || c == '\t') continue;
    if (c == '<') {
      const auto close = script.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in key script");
      result.push_back(namedKey(std::string(script.substr(i + 1, close - i - 1))));
      // Continues from the closing bracket; the loop's own increment steps past it.
      i = close;
      continue;
    }
    result.emplace_back(1, c);
  }
  return result;
}

void ScriptedKeyboard::type(std::string_view script) {
  for (auto& key : parseKeyScript(script)) keys_.push_back(std::move(key));
}

std::string ScriptedKeyboard::pollKey() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void ScriptedKeyboard::pause(std::chrono::milliseconds duration) {
  // Thrown before the time is added, so timePaused leaves out the pause that ended the run.
  if (stopAtPause) throw ScriptExhausted();
  paused_ += duration;
}

std::string ScriptedKeyboard::nextKey() {
  if (keys_.empty() && whenEmpty) whenEmpty();
  // Checked again because whenEmpty may have typed more keys, or may have left the queue empty.
  if (keys_.empty()) throw ScriptExhausted();
  return pollKey();
}

}  // namespace quillons
