#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/pdf_drawing.h"

namespace quillons {

// Where the PDF module may be, relative to the folder of the running program: beside it in
// lib/quillons as the build leaves it, or in ../lib/quillons as make install puts it.
std::vector<std::string> pdfModulePlaces(const std::string& programFolder);

// The rendering function of the PDF module, loaded at the first call and kept loaded; nothing when
// the module is missing, cannot be loaded or is of another build.
std::optional<RenderPdfPage> pdfRenderer();

}  // namespace quillons
