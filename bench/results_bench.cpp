// How long the results take: the calculation alone for every cable, and a whole results screen
// computed and drawn on the in-memory screen.
#include <benchmark/benchmark.h>

#include "calc/loss.h"
#include "catalogue/load_catalogue.h"
#include "results/results_screen.h"
#include "testing/scripted_keyboard.h"
#include "testing/test_job.h"

namespace quillons {
namespace {

// The default initialisers run before the constructor's body, so catalogue is already bound when
// makeJob reads it. Both benchmarks build the fixture ahead of their timed loop, which keeps its
// cost out of the figures.
struct Fixture {
  Fixture() { job = makeJob(catalogue, 2400, 50); }
  const Catalogue& catalogue = builtInCatalogue();
  JobSpec job;
  FixedTexts texts = makeFixedTexts();
  ColourScheme colours;
};

// One iteration covers the whole run of cables, so the time reported is for all of them together,
// not for one row.
void computeEveryCable(benchmark::State& state) {
  const Fixture fixture;
  for (auto _ : state) {
    for (int cable = 1; cable <= CableCatalogue::cableCount; ++cable) {
      // Without this the compiler could drop the calculation, as its result is not used.
      benchmark::DoNotOptimize(
          computeResultRow(fixture.catalogue, fixture.job, CalcMode::AttenuationMode, cable));
    }
  }
}
BENCHMARK(computeEveryCable);

void drawResultsScreen(benchmark::State& state, CalcMode mode) {
  const Fixture fixture;
  Screen screen;
  ScriptedKeyboard keyboard;
  UnwatchedDisplay display;
  const ResultsContext context{{screen, keyboard, display},
                               fixture.colours,
                               fixture.texts,
                               fixture.catalogue,
                               mode,
                               fixture.job};
  ResultsPage page = ResultsPage::First;
  for (auto _ : state) {
    // Each iteration needs a key of its own, so the typing is part of the measured time.
    keyboard.type("n");  // leaves the prompt at once
    benchmark::DoNotOptimize(showResults(context, page));
  }
}
// The second argument names the variant in the output, and the third is passed on as mode.
BENCHMARK_CAPTURE(drawResultsScreen, insertionLoss, CalcMode::InsertionLossMode);
BENCHMARK_CAPTURE(drawResultsScreen, attenuation, CalcMode::AttenuationMode);

}  // namespace
}  // namespace quillons

BENCHMARK_MAIN();
