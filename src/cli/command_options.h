#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quillons {

// The options of every command, as typed: each is read only once the command is known, so that a
// refusal can name the option of the command that was given.
struct CommandOptions {
  std::string frequency, length, connectors, power, format;
  std::string from, to, cables, output, plotFormat, maxLoss, minEfficiency;
  std::string step, points;
  std::string velocityFactor;  // for a cable without one of its own
  std::optional<int> jobs;
  std::vector<std::string> cable;  // --cable, once for a correction table
  std::string catalogueFile, linkFile;
  std::vector<std::string> segments, losses;
  bool logarithmic = false;
  bool linear = false;
  bool logarithmicLoss = false;
  bool quiet = false;  // no progress line
};

// The options each command takes, with their help, added to its subcommand.
void addInsertionLossOptions(CLI::App& command, CommandOptions& options);
void addAttenuationOptions(CLI::App& command, CommandOptions& options);
void addSweepOptions(CLI::App& command, CommandOptions& options);
void addPlotOptions(CLI::App& command, CommandOptions& options);
void addBudgetOptions(CLI::App& command, CommandOptions& options);
void addLinkOptions(CLI::App& command, CommandOptions& options);
void addCatalogueListOptions(CLI::App& command, CommandOptions& options);  // cables, connectors

}  // namespace quillons
