/*
 * Finds the plot module on disk, loads it and returns its drawing function. The search starts from
 * the folder of the running executable and takes the first place where the file exists. loadFrom
 * checks the module's interface number before its drawing function is handed out, and passes a
 * problem back as text, which loadPlotModule puts into an OutputError.
 */
#include "cli/plot_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "cli/output_stream.h"

namespace quillons {
namespace {

constexpr const char* moduleFile = "quillons-plot.so";

std::string programFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the link, the places are looked up relative to the current directory.
  if (error) return ".";
  return program.parent_path().string();
}

DrawPlot loadFrom(const std::string& path, std::string& problem) {
  // Local, so that nothing of cairo's can stand in for a symbol of the program's.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = dlerror();
    problem = reason != nullptr ? reason : path + ": cannot be loaded";
    return nullptr;
  }
  const auto interface = reinterpret_cast<PlotInterface>(dlsym(module, plotInterfaceName));
  const auto draw = reinterpret_cast<DrawPlot>(dlsym(module, drawPlotName));
  // The order matters: interface is called only once both names are known to be found.
  if (interface == nullptr || draw == nullptr || interface() != plotInterface) {
    problem = path + " is not the plot module of this quillons";
    return nullptr;
  }
  return draw;
}

}  // namespace

// For the folder /usr/local/bin the second place becomes /usr/local/lib/quillons/quillons-plot.so,
// as the normal form removes the "..".
std::vector<std::string> plotModulePlaces(const std::string& folder) {
  const std::filesystem::path from(folder);
  return {(from / "lib/quillons" / moduleFile).lexically_normal().string(),
          (from / "../lib/quillons" / moduleFile).lexically_normal().string()};
}

DrawPlot loadPlotModule() {
  const std::vector<std::string> places = plotModulePlaces(programFolder());
  for (const std::string& path : places) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) continue;
    std::string problem;
    if (const DrawPlot draw = loadFrom(path, problem)) return draw;
    // A file that exists but does not load ends the search, so its own reason is reported and the
    // next place is not tried.
    throw OutputError("cannot draw the plot: " + problem, false);
  }
  throw OutputError("cannot draw the plot: no " + std::string(moduleFile) + " at " + places[0] +
                        " or " + places[1],
                    false);
}

}  // namespace quillons
