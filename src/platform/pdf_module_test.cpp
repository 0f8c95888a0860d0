/*
 * Checks where the PDF module is searched for, and prints a page through the real module, which
 * must therefore have been built.
 */
#include "platform/pdf_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillons {
namespace {

TEST(PdfModule, IsLookedForBesideTheProgramAndWhereInstallPutsIt) {
  EXPECT_EQ(pdfModulePlaces("/opt/q/bin"),
            (std::vector<std::string>{"/opt/q/bin/lib/quillons/quillons-pdf.so",
                                      "/opt/q/lib/quillons/quillons-pdf.so"}));
  // The second place starts as build/../lib/quillons; normalising removes the pair by text alone,
  // without touching the disk.
  EXPECT_EQ(pdfModulePlaces("build"),
            (std::vector<std::string>{"build/lib/quillons/quillons-pdf.so",
                                      "lib/quillons/quillons-pdf.so"}));
}

TEST(PdfModule, RendersAPageOfTheBuildAsAWholePdf) {
  const auto render = pdfRenderer();
  ASSERT_TRUE(render) << "no PDF module beside the test program";
  std::string document = "kept ";
  ASSERT_TRUE((*render)({"SQ10P-50          9.64", "", "THE LAST LINE"}, 595, 842, document));
  EXPECT_EQ(document.substr(0, 10), "kept %PDF-");  // appended to what was there
  // The end marker comes last in a PDF, so finding it shows that the document was finished.
  EXPECT_NE(document.find("%%EOF"), std::string::npos);
  EXPECT_EQ(pdfRenderer(), render);  // loaded once
}

}  // namespace
}  // namespace quillons
