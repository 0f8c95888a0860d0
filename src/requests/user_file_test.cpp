/*
 * Checks readWholeFile against real files in a test folder: contents must come back byte for byte
 * up to the size limit, and refusals must match their whole sentence. refusalOf turns the
 * InputError into text so that the cases can be compared.
 */
#include "requests/user_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "testing/test_folder.h"

namespace quillons {
namespace {

using testing_cli::TestFolder;

// Gives the refusal's text, or an empty string when the file was read, so an unexpected success
// fails the comparison.
std::string refusalOf(const std::string& path) {
  try {
    readWholeFile(path);
  } catch (const InputError& error) {
    return error.what();
  }
  return "";
}

TEST(ReadWholeFile, ReadsEveryByteUpToTheLimit) {
  const TestFolder folder("user-file-whole");
  // The explicit length of 8 keeps the zero byte and what follows it; a plain literal would end at
  // the zero. The CR LF pair would show any newline translation.
  const std::string text = std::string("{\"a\":\0\r\n", 8) + "\xff";
  EXPECT_EQ(readWholeFile(folder.write("small.json", text)), text);
  const std::string atTheLimit(largestFileBytes, 'x');
  EXPECT_EQ(readWholeFile(folder.write("at the limit.json", atTheLimit)).size(), largestFileBytes);
  EXPECT_EQ(readWholeFile(folder.write("empty.json", "")), "");
}

TEST(ReadWholeFile, RefusesWhatCannotBeReadInOneSentence) {
  const TestFolder folder("user-file-refused");
  const std::string beyond = folder.write("beyond.json", std::string(largestFileBytes + 1, 'x'));
  struct Case {
    std::string path;
    std::string refusal;
  };
  // An empty name in folder.path stands for the folder itself, which gives the folder case.
  for (const Case& c : {
           Case{folder.path("missing.json"), "cannot read " +
                                                 shownFileName(folder.path("missing.json")) +
                                                 ": No such file or directory"},
           Case{folder.path(""),
                "cannot read " + shownFileName(folder.path("")) + ": it is a folder"},
           Case{beyond, fileTooLargeRefusal(beyond)},
           // A device without end is read no further than the limit.
           Case{"/dev/zero", fileTooLargeRefusal("/dev/zero")},
       }) {
    EXPECT_EQ(refusalOf(c.path), c.refusal) << c.path;
  }
}

TEST(ReadWholeFile, ANameWithAControlCharacterIsShownWithoutIt) {
  const TestFolder folder("user-file-name");
  // The file does not exist, so the name reaches the user through the "cannot read" message.
  const std::string refusal = refusalOf(folder.path("bad\x1b[2Jname.json"));
  EXPECT_NE(refusal.find("cannot read "), std::string::npos);
  EXPECT_EQ(refusal.find('\x1b'), std::string::npos) << refusal;
}

}  // namespace
}  // namespace quillons
