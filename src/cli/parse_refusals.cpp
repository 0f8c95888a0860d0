/*
 * Turns the option parser's exception into one sentence for the user. parseRefusal first finds the
 * command that was parsed, then looks at words the parser left over, and last at the type of the
 * exception. For several types it takes the names out of the parser's message by searching for
 * fixed phrases, so those branches depend on the parser's wording. Where a phrase is not found,
 * control falls through to the end and the parser's message is returned unchanged.
 */
#include "cli/parse_refusals.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text_services.h"
#include "cli/command_table.h"

namespace quillons {
namespace {

// The unit words each option takes directly after its number.
std::vector<std::string_view> unitsOf(std::string_view option) {
  // The units stand in capitals because unitHint compares them with the word in upper case. An
  // option not listed here gets an empty list and therefore no hint.
  if (option == "--frequency" || option == "--from" || option == "--to" || option == "--step")
    return {"MHZ", "G", "GHZ"};
  if (option == "--length") return {"FT", "M"};
  if (option == "--power") return {"W", "MW", "KW", "DBM"};
  if (option == "--max-loss") return {"DB"};
  if (option == "--min-efficiency") return {"%"};
  return {};
}

// Tests the characters without converting them. One leading minus is allowed; "-" alone fails
// because nothing is left after it, and "1e3" fails on its letter.
bool looksLikeNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
}

// "--length 50 ft": the option and its number, when the word after them is one of its units.
std::optional<std::string> unitHint(std::string_view word, int argc, const char* const* argv) {
  // Starts at 2 because a unit needs a number before it, and argv[0] is the program. Where the
  // word occurs several times, the search goes on until one place fits.
  for (int k = 2; k < argc; ++k) {
    if (argv[k] != word) continue;
    std::string_view option, number = argv[k - 1];
    // Takes the form with an equals sign apart: for "--length=50 ft" the option becomes "--length"
    // and the number "50", and the hint reads "--length 50ft".
    if (const auto equals = number.find('='); number.starts_with("--") && equals != number.npos) {
      option = number.substr(0, equals);
      number.remove_prefix(equals + 1);
    } else if (k >= 3) {
      // With k at 2 there is no word for the option before the number, so option stays empty and
      // no units match.
      option = argv[k - 2];
    }
    const auto units = unitsOf(option);
    if (looksLikeNumber(number) &&
        std::find(units.begin(), units.end(), upperCase(word)) != units.end()) {
      return fmt::format("write the unit right after the number, without a blank: {} {}{}", option,
                         number, word);
    }
  }
  return std::nullopt;
}

const CLI::App* parsedCommand(const CLI::App& app) {
  // The empty filter makes the parser list its subcommands whether or not they were used, so
  // parsed() has to pick the one that was.
  for (const CLI::App* command : app.get_subcommands({})) {
    if (command->parsed()) return command;
  }
  return nullptr;
}

std::string helpPointer(const CLI::App& command) {
  return fmt::format("(quillons {} --help lists its options)", command.get_name());
}

// "A excludes B" or "A requires B" split into A and B.
std::optional<std::pair<std::string, std::string>> namesAround(const std::string& message,
                                                               std::string_view link) {
  const auto at = message.find(link);
  if (at == std::string::npos) return std::nullopt;
  return std::pair(message.substr(0, at), message.substr(at + link.size()));
}

// Joins a comma-separated list as a sentence does: "text,csv,json" becomes "text, csv or json",
// and a single name stays as it is.
std::string choicesText(std::string choices) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start <= choices.size();) {
    // Limiting the position to the length ends the loop after the last name. With npos itself,
    // comma + 1 would wrap to 0 and the splitting would start over.
    const auto comma = std::min(choices.find(',', start), choices.size());
    names.push_back(choices.substr(start, comma - start));
    start = comma + 1;
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

}  // namespace

std::string missingCommandRefusal() {
  return fmt::format("give a command: {} (quillons --help tells what each does)",
                     commandNamesText());
}

std::string unknownCommandRefusal(std::string_view given) {
  return fmt::format("unknown command \"{}\" ({})", given, commandNamesText());
}

std::string parseRefusal(const CLI::ParseError& error, const CLI::App& app, int argc,
                         const char* const* argv) {
  const CLI::App* command = parsedCommand(app);
  if (command == nullptr) return missingCommandRefusal();
  // What was not understood comes first: a requirement it leaves unmet follows from it.
  const std::vector<std::string> extras = app.remaining(true);
  if (!extras.empty()) {
    if (auto hint = unitHint(extras.front(), argc, argv)) return *hint;
    return fmt::format("{} \"{}\" for {} {}",
                       extras.front().starts_with('-') ? "unknown option" : "unexpected argument",
                       extras.front(), command->get_name(), helpPointer(*command));
  }
  const std::string message = error.what();
  // The exception is used only for its type; the option to name is the first required one of the
  // command with no value. If none is found, the parser's message serves.
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    for (const CLI::Option* option : command->get_options()) {
      if (option->get_required() && option->count() == 0) {
        return fmt::format("{} needs {} {}", command->get_name(), option->get_name(),
                           helpPointer(*command));
      }
    }
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
    if (auto names = namesAround(message, " excludes "))
      return fmt::format("give {} or {}, not both", names->first, names->second);
  }
  if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
    if (auto names = namesAround(message, " requires "))
      return fmt::format("{} needs {}", names->first, names->second);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    const auto colon = message.find(':');
    // Must come before the next test, which accepts whatever message has a colon and would report
    // a repeated option as one without a value.
    if (colon != std::string::npos && message.find(" required but received ") != std::string::npos)
      return fmt::format("{} is given more than once", message.substr(0, colon));
    if (colon != std::string::npos)
      return fmt::format("{} needs a value {}", message.substr(0, colon), helpPointer(*command));
  }
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    // "--format: xml not in {text,csv,json}"
    const auto colon = message.find(": ");
    const auto notIn = message.find(" not in {");
    if (colon != std::string::npos && notIn != std::string::npos && message.ends_with('}')) {
      // In the example above, colon is 8 and notIn is 13, so the value has 13 - 8 - 2 = 3
      // characters, "xml". The phrase " not in {" is 9 long, so the choices start at 22; the 10
      // taken off the length also drops the closing brace. The result is: --format takes text, csv
      // or json (not "xml").
      const std::string value = message.substr(colon + 2, notIn - colon - 2);
      const std::string choices = message.substr(notIn + 9, message.size() - notIn - 10);
      return fmt::format("{} takes {} (not \"{}\")", message.substr(0, colon), choicesText(choices),
                         value);
    }
  }
  return message;
}

}  // namespace quillons
