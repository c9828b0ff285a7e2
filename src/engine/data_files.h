#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A data file is missing, unreadable, malformed or asked for outside the data folder; the text
// names the file.
class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The deepest nesting of arrays and objects a data file may have; the tables nest five levels.
inline constexpr int kMaxDataDepth = 32;

// text parsed as the JSON of a data file, whose name the errors give. Throws DataFileError naming
// the line and column of a syntax error, or saying it nests deeper than kMaxDataDepth.
nlohmann::json ParseDataJson(std::string_view text, std::string_view name);

// Reads a whole file the user named (a script, a settings file); throws DataFileError naming the
// path when it is missing or unreadable.
std::string ReadTextFile(const std::filesystem::path& path);

// Read-only access to the game's authored files (tables, language files) inside one folder.
// Paths are relative to the folder, with '/' between parts ("lang/en.json").
class DataFiles {
 public:
  explicit DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }

  // The full path of a file in the folder. Throws DataFileError for an empty or absolute path or
  // one with a ".." part, so nothing outside the folder can be named.
  std::filesystem::path Resolve(std::string_view relative) const;

  // True when the file exists (the path must still be a valid relative one).
  bool Exists(std::string_view relative) const;

  // The whole file. Throws DataFileError naming the full path when it is missing or unreadable.
  std::string ReadText(std::string_view relative) const;

  // The file parsed as JSON (see ParseDataJson), its errors naming the full path.
  nlohmann::json ReadJson(std::string_view relative) const;

  // The names of the files directly inside a folder that end in extension (".json"), sorted.
  // Throws DataFileError when the folder does not exist.
  std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
