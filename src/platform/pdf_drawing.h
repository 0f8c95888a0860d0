#pragma once

#include <string>
#include <vector>

namespace quillons {

// The PDF module (quillons-pdf.so), the one part of quill_ex that links cairo, loaded by the pdf:
// port when it first prints, so that the program starts without the graphics libraries.

// Renders one report page, its lines in 80 columns of a monospaced font on paper of the size
// given, as a whole PDF document appended to document; false when cairo fails.
using RenderPdfPage = bool (*)(const std::vector<std::string>& lines, double widthPoints,
                               double heightPoints, std::string& document);
inline constexpr const char* renderPdfPageName = "quillonsRenderPdfPage";

// The module of another build is refused: its interface number differs.
using PdfInterface = int (*)();
inline constexpr const char* pdfInterfaceName = "quillonsPdfInterface";
inline constexpr int pdfInterface = 1;

}  // namespace quillons
