/*
 * Runs DataFiles over a small real folder tree and checks what it reads, lists and refuses. The
 * fixture writes good, broken, oversized and deeply nested files before each test, plus one file
 * outside the data root that must stay out of reach. Failures arrive as DataFileError, and ErrorOf
 * turns them into text so that the tests can check which file and cause are named.
 */
#include "engine/data_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace engine {
namespace {

// Catches DataFileError alone: another exception type escapes and fails the test, and an action
// that succeeds yields "no error", which matches none of the expected texts.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DataFileError& error) {
    return error.what();
  }
  return "no error";
}

class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("data/lang/en.json", R"({"Text_label_shop": "Shop"})");
    folder_.Write("data/lang/fr.json", R"({"Text_label_shop": "Boutique"})");
    folder_.Write("data/lang/notes.txt", "not a language");
    // The stray word sits on the third line of the text, which is the line number the parse error
    // has to report.
    folder_.Write("data/bad.json", "{\n  \"Level\": 1,\n  oops\n}");
    // 1e400 is valid JSON grammar but beyond the range of a double, which ends near 1.8e308.
    folder_.Write("data/huge.json", R"({"Price": 1e400})");
    folder_.Write("data/deep.json", R"({"Rows":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
    folder_.Write("secret.txt", "outside the data folder");
  }

  test_support::TestFolder folder_;
  // Built from folder_, so it has to be declared after it. The files appear later, in SetUp, so
  // construction cannot depend on them.
  DataFiles files_{folder_.Path() / "data"};
};

TEST_F(DataFilesTest, ReadsTextAndJsonInsideTheFolder) {
  EXPECT_EQ(files_.ReadText("lang/notes.txt"), "not a language");
  EXPECT_EQ(files_.ReadText("./lang/notes.txt"), "not a language");
  EXPECT_EQ(files_.ReadJson("lang/fr.json").at("Text_label_shop"), "Boutique");
  EXPECT_TRUE(files_.Exists("lang/en.json"));
  EXPECT_FALSE(files_.Exists("lang/de.json"));
  EXPECT_FALSE(files_.Exists("lang"));  // a folder is not a file
  EXPECT_EQ(files_.Resolve("lang/en.json"), folder_.Path() / "data" / "lang" / "en.json");
}

TEST_F(DataFilesTest, RefusesPathsThatLeaveTheFolder) {
  // The second path starts inside the folder and climbs out two steps later, so looking at the
  // first component is not enough.
  const char* refused[] = {"../secret.txt", "lang/../../secret.txt", "/etc/passwd", "..", ""};
  for (const char* path : refused) {
    EXPECT_THROW(files_.Resolve(path), DataFileError) << path;
    EXPECT_THROW(files_.ReadText(path), DataFileError) << path;
    EXPECT_THROW(files_.Exists(path), DataFileError) << path;
  }
  EXPECT_NE(ErrorOf([&] { files_.ReadText("../secret.txt"); }).find("'../secret.txt'"), std::string::npos);
}

TEST_F(DataFilesTest, ErrorsNameTheFile) {
  const std::string missing = ErrorOf([&] { files_.ReadText("lang/de.json"); });
  EXPECT_EQ(missing, "file not found: " + (folder_.Path() / "data/lang/de.json").string());

  const std::string folderRead = ErrorOf([&] { files_.ReadText("lang"); });
  EXPECT_NE(folderRead.find("cannot read file"), std::string::npos) << folderRead;

  const std::string parse = ErrorOf([&] { files_.ReadJson("bad.json"); });
  EXPECT_NE(parse.find((folder_.Path() / "data/bad.json").string()), std::string::npos) << parse;
  EXPECT_NE(parse.find("line 3"), std::string::npos) << parse;

  // Copying or writing a tree recurses once per level, so a deep one is refused while it is read.
  const std::string deep = ErrorOf([&] { files_.ReadJson("deep.json"); });
  EXPECT_EQ(deep, (folder_.Path() / "data/deep.json").string() + ": nested deeper than 32 levels");

  const std::string huge = ErrorOf([&] { files_.ReadJson("huge.json"); });
  EXPECT_NE(huge.find("number overflow parsing '1e400'"), std::string::npos) << huge;
}

TEST_F(DataFilesTest, ListsFilesOfOneExtension) {
  EXPECT_EQ(files_.List("lang", ".json"), (std::vector<std::string>{"en.json", "fr.json"}));
  // The empty path means the root here, although Resolve, ReadText and Exists refuse it. The files
  // in lang are absent, so listing does not descend.
  EXPECT_EQ(files_.List("", ".json"), (std::vector<std::string>{"bad.json", "deep.json", "huge.json"}));
  EXPECT_THROW(files_.List("sounds", ".wav"), DataFileError);
}

}  // namespace
}  // namespace engine
