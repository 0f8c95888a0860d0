// Every seed and every input that ever made a fuzzer fail runs again with each test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/harness.h"

namespace quillons {
namespace {

namespace fs = std::filesystem;

// Looks only at the folder itself, not at folders inside it. The folder must exist even when it
// has no inputs, as directory_iterator throws if it cannot open it; a .keep file there is not
// taken for an input.
std::vector<fs::path> inputsIn(const std::string& folder) {
  std::vector<fs::path> files;
  const fs::path root = fs::path(QUILLONS_FUZZ_DIR) / folder;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().filename() != ".keep")
      files.push_back(entry.path());
  }
  return files;
}

void replay(const std::vector<fs::path>& files, void (*harness)(const std::uint8_t*, std::size_t)) {
  for (const fs::path& file : files) {
    // Binary mode hands the harness the exact bytes, with no translation of line ends.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Adds the file's path to a GoogleTest failure reported while its harness runs.
    SCOPED_TRACE(file.string());
    harness(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

TEST(FuzzCorpus, ProgramSeedsAndRegressionsRunClean) {
  const auto seeds = inputsIn("corpus/program");
  // A corpus that is empty or has lost its files would otherwise pass with nothing run. The
  // regressions have no such minimum, since there may be none.
  EXPECT_GE(seeds.size(), 3u);
  replay(seeds, fuzzProgram);
  replay(inputsIn("regressions/program"), fuzzProgram);
}

TEST(FuzzCorpus, InputSeedsAndRegressionsRunClean) {
  const auto seeds = inputsIn("corpus/inputs");
  EXPECT_GE(seeds.size(), 3u);
  replay(seeds, fuzzInputs);
  replay(inputsIn("regressions/inputs"), fuzzInputs);
}

TEST(FuzzCorpus, KeySeedsAndRegressionsRunClean) {
  const auto seeds = inputsIn("corpus/keys");
  EXPECT_GE(seeds.size(), 3u);
  // The lowest bit of a file's first byte chooses between raw bytes and generated pieces, so
  // changing that byte changes what the seed tests.
  replay(seeds, fuzzKeys);
  replay(inputsIn("regressions/keys"), fuzzKeys);
}

TEST(FuzzCorpus, CatalogueSeedsAndRegressionsRunClean) {
  const auto seeds = inputsIn("corpus/catalogue");
  EXPECT_GE(seeds.size(), 3u);
  replay(seeds, fuzzCatalogue);
  replay(inputsIn("regressions/catalogue"), fuzzCatalogue);
}

TEST(FuzzCorpus, LinkSeedsAndRegressionsRunClean) {
  const auto seeds = inputsIn("corpus/link");
  EXPECT_GE(seeds.size(), 3u);
  replay(seeds, fuzzLink);
  replay(inputsIn("regressions/link"), fuzzLink);
}

}  // namespace
}  // namespace quillons
