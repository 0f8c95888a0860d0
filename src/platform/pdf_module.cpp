#include "platform/pdf_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace quillons {
namespace {

constexpr const char* moduleFile = "quillons-pdf.so";

std::optional<RenderPdfPage> loadFirstModule() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  for (const std::string& path : pdfModulePlaces(error ? "." : program.parent_path().string())) {
    // Local, so that nothing of cairo's can stand in for a symbol of the program's.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) continue;
    const auto interface = reinterpret_cast<PdfInterface>(dlsym(module, pdfInterfaceName));
    const auto render = reinterpret_cast<RenderPdfPage>(dlsym(module, renderPdfPageName));
    if (interface != nullptr && render != nullptr && interface() == pdfInterface) return render;
    dlclose(module);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> pdfModulePlaces(const std::string& folder) {
  const std::filesystem::path from(folder);
  return {(from / "lib/quillons" / moduleFile).lexically_normal().string(),
          (from / "../lib/quillons" / moduleFile).lexically_normal().string()};
}

std::optional<RenderPdfPage> pdfRenderer() {
  // The module stays loaded for the rest of the run, so it is looked for once.
  static const std::optional<RenderPdfPage> render = loadFirstModule();
  return render;
}

}  // namespace quillons
