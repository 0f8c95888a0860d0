/*
 * Answers requests made in words with JSON text. Each request is parsed and checked here or by the
 * parsers it calls, handed to the matching compute function, and written to a string stream in the
 * JSON format. Refusals leave as exceptions, so a caller gets either the whole text or none of it.
 * The functions keep no state between calls: the cables come in as an argument, built beforehand
 * by cablesWith.
 */
#include "python/python_requests.h"

#include <sstream>

#include "base/text_services.h"
#include "catalogue/load_catalogue.h"
#include "requests/budget.h"
#include "requests/catalogue_tables.h"
#include "requests/inputs.h"
#include "requests/job_builder.h"
#include "requests/link.h"
#include "requests/link_file.h"
#include "requests/link_output.h"
#include "requests/table_output.h"
#include "requests/user_file.h"

namespace quillons {
namespace {

std::optional<std::pair<int, int>> connectorsOf(const std::optional<std::string>& connectors) {
  if (!connectors) return std::nullopt;
  return parseConnectorPair(*connectors);
}

}  // namespace

CableSet cablesWith(const UserCatalogue* user) {
  // A null user is the normal way to ask for the built-in cables alone.
  return user ? CableSet(builtInCatalogue(), *user) : CableSet(builtInCatalogue());
}

// The first problem becomes the exception's own message, so code that catches a plain InputError
// still has a sentence to show. The base is initialised before problems_, so front() reads the
// list before it is moved away. An empty list is tested for because front() on it would be
// undefined.
CatalogueProblems::CatalogueProblems(std::vector<std::string> problems)
    : InputError(problems.empty() ? std::string() : problems.front()),
      problems_(std::move(problems)) {}

UserCatalogue readCatalogueText(const std::string& text, const std::string& source) {
  UserCatalogueReading reading = readUserCatalogue(text, source, builtInCatalogue());
  // One problem is enough to refuse the catalogue, so a partly read one is not returned.
  if (!reading.problems.empty()) throw CatalogueProblems(std::move(reading.problems));
  // A member of a local object is not moved by a plain return; without std::move the catalogue
  // would be copied.
  return std::move(reading.catalogue);
}

UserCatalogue readCatalogueFile(const std::string& path) {
  std::string text;
  // The try covers the reading alone. CatalogueProblems is itself an InputError, so with
  // readCatalogueText inside, this catch would cut its list down to the first problem.
  try {
    text = readWholeFile(path);
  } catch (const InputError& error) {
    throw CatalogueProblems({error.what()});
  }
  return readCatalogueText(text, path);
}

std::string cablesJson(const CableSet& cables) {
  std::ostringstream out;
  writeCables(out, cables, Format::Json);
  return out.str();
}

std::string connectorsJson(const CableSet& cables) {
  std::ostringstream out;
  writeConnectors(out, cables, Format::Json);
  return out.str();
}

std::string tableJson(const CableSet& cables, const TableRequest& request) {
  const bool insertionLoss = request.mode == "insertion-loss";
  // The mode must match exactly, and the refusal quotes an excerpt of what was given. Once the
  // next two checks have passed, connectors are present exactly when the mode is insertion loss.
  if (!insertionLoss && request.mode != "attenuation")
    throw InputError("mode must be \"insertion-loss\" or \"attenuation\" (not \"" +
                     excerpt(request.mode) + "\")");
  if (insertionLoss && !request.connectors) throw InputError("insertion-loss needs connectors");
  if (!insertionLoss && request.connectors)
    throw InputError("attenuation takes no connectors: insertion-loss is the mode with them");
  const auto power =
      request.power ? std::optional<double>(parsePowerWatts(*request.power)) : std::nullopt;
  const auto connectors = connectorsOf(request.connectors);
  const JobSpec job = checkedJob(cables.catalogue(), parseFrequency(request.frequency),
                                 parseLength(request.length), connectors);
  const AfterLossRequest afterLoss = afterLossFromArguments(request.afterLoss);
  const CalcMode mode = insertionLoss ? CalcMode::InsertionLossMode : CalcMode::AttenuationMode;
  std::ostringstream out;
  writeTable(out, computeTable(cables, job, mode, power, afterLoss), cables, Format::Json);
  return out.str();
}

std::string budgetJson(const CableSet& cables, const BudgetRequest& request) {
  if (!request.maxLoss && !request.minEfficiency)
    throw InputError("budget needs max_loss or min_efficiency");
  if (request.maxLoss && request.minEfficiency)
    throw InputError("give max_loss or min_efficiency, not both");
  const Frequency frequency = parseFrequency(request.frequency);
  LossBudget limits;
  // The two checks above leave exactly one limit given, so one field of limits is set and the
  // other keeps its default.
  if (request.maxLoss) limits.maxLossDb = parseMaxLoss(*request.maxLoss);
  if (request.minEfficiency)
    limits.minEfficiencyPercent = parseMinEfficiency(*request.minEfficiency);
  std::ostringstream out;
  writeBudgets(out, computeBudgets(cables, frequency.mhz, connectorsOf(request.connectors), limits),
               frequency, limits, Format::Json, cables);
  return out.str();
}

std::string linkJson(const CableSet& cables, const LinkArguments& arguments) {
  std::ostringstream out;
  writeLink(out, computeLink(cables, linkFromArguments(arguments, cables)), cables, Format::Json);
  return out.str();
}

std::string linkFileJson(const CableSet& cables, const std::string& path) {
  std::ostringstream out;
  // A file that cannot be read stays a plain InputError here; it is not turned into a list of
  // problems as readCatalogueFile does.
  writeLink(out, computeLink(cables, readLinkFile(readWholeFile(path), path, cables)), cables,
            Format::Json);
  return out.str();
}

}  // namespace quillons
