// How long a report takes to print to a PDF, after none and after many earlier reports of the
// same run: each report is a file of its own, so the time must not grow with the ones before it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "platform/pdf_port.h"
#include "report/report_writer.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

void pdfReportAfterEarlierOnes(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("quillons-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const Catalogue& catalogue = builtInCatalogue();
  const JobSpec job = makeJob(catalogue, 2400, 50);
  const FixedTexts texts = makeFixedTexts();
  const ReportJob context{catalogue, texts, CalcMode::AttenuationMode, job};
  PdfPort port((folder / "report.pdf").string());
  Printer printer(port);
  for (int64_t i = 0; i < state.range(0); ++i) writeReport(printer, context, "12-20-2026");
  for (auto _ : state) writeReport(printer, context, "12-20-2026");
  fs::remove_all(folder);
}
BENCHMARK(pdfReportAfterEarlierOnes)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillons
