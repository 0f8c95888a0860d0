#pragma once

// What the tests of the user's files share beside the tool run of testing/tool_run: a CSV line's
// fields, and a folder of their own for the files they write.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/tool_run.h"

namespace quillons::testing_cli {

// A catalogue file of two cables of the user's: one that shares cable 4's connector table, and one
// without connector data.
inline constexpr const char* shelf = R"({"cables": [
  {"name": "WRN-400", "maxFrequencyMhz": 6000, "vswrGroup": 4,
   "attenuation": [{"mhz": 30, "dbPer100ft": 0.7}, {"mhz": 900, "dbPer100ft": 3.9},
                   {"mhz": 6000, "dbPer100ft": 11.1}]},
  {"name": "Shelf-QX58", "maxFrequencyMhz": 1000,
   "attenuation": [{"mhz": 100, "dbPer100ft": 4.9}, {"mhz": 1000, "dbPer100ft": 17.5}]}]})";

// The fields of a CSV line without quoted commas.
inline std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) result.push_back(field);
  if (!line.empty() && line.back() == ',') result.emplace_back();
  return result;
}

// A folder of the test's own, removed with everything in it at the end.
class TestFolder {
 public:
  explicit TestFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Writes a file in the folder and returns its path.
  std::string write(const std::string& name, const std::string& text) const {
    const std::string file = (path_ / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::string path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace quillons::testing_cli
