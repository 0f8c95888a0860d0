#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/cable_set.h"
#include "catalogue/user_catalogue.h"
#include "requests/after_loss.h"
#include "requests/link_arguments.h"

namespace quillons {

// What the Python module asks of the core, in the words its callers give (the tool's: "2.4G",
// "30m", "N,SMA"), answered with the tool's JSON so that every field and number is the tool's own.
// A refusal is InputError with the tool's sentence.

// The built-in cables, or with the user's catalogue after them.
CableSet cablesWith(const UserCatalogue* user);

// A catalogue file's text checked whole, as --catalogue checks it: CatalogueProblems with every
// problem, one line each, when anything is wrong.
class CatalogueProblems : public InputError {
 public:
  explicit CatalogueProblems(std::vector<std::string> problems);
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};
UserCatalogue readCatalogueText(const std::string& text, const std::string& source);
// The catalogue file at path, read as the tool reads --catalogue: a file that cannot be read is
// CatalogueProblems with the tool's one sentence.
UserCatalogue readCatalogueFile(const std::string& path);

// The text the tool writes for `cables --format json` and `connectors --format json`.
std::string cablesJson(const CableSet& cables);
std::string connectorsJson(const CableSet& cables);

// One job's table, as `quillons insertion-loss` or `quillons attenuation` writes it in JSON.
// mode is the tool's command name; insertion loss needs connectors, attenuation takes none. What
// the row adds after its loss comes in the words of the tool's --load-swr, --load-return-loss and
// --velocity-factor, each empty when not given.
struct TableRequest {
  std::string mode, frequency, length;
  std::optional<std::string> connectors, power;
  AfterLossArguments afterLoss;
};
std::string tableJson(const CableSet& cables, const TableRequest& request);

// `quillons budget --format json`: at least one of the two limits.
struct BudgetRequest {
  std::string frequency;
  std::optional<std::string> connectors, maxLoss, minEfficiency;
};
std::string budgetJson(const CableSet& cables, const BudgetRequest& request);

// `quillons link --format json`, from the options' words or from the link file at path.
std::string linkJson(const CableSet& cables, const LinkArguments& arguments);
std::string linkFileJson(const CableSet& cables, const std::string& path);

}  // namespace quillons
