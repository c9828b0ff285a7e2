/*
 * Finds, reads and parses files below one folder. Relative names go through Resolve before the
 * disk is touched, apart from List's empty name, which stands for the folder itself. ReadJson
 * passes the text from ReadText to ParseDataJson, which bounds the nesting and turns both kinds of
 * parse failure into DataFileError.
 */
#include "engine/data_files.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/bounded_json.h"
#include "engine/format.h"

namespace engine {

std::filesystem::path DataFiles::Resolve(std::string_view relative) const {
  const std::filesystem::path path(relative);
  const auto refuse = [relative](std::string_view why) {
    return DataFileError(Format("data file '{0}' refused: {1}", relative, why));
  };
  // A NUL would end the name early in the system calls, which would then look up a different file.
  if (relative.empty() || relative.find('\0') != std::string_view::npos) throw refuse("not a file name");
  if (path.has_root_path()) throw refuse("the path must be relative to the data folder");
  // Whole parts are compared: "a..b.json" passes, while "lang/../x.json" is refused even though it
  // would normalise to a path inside the folder.
  for (const std::filesystem::path& part : path) {
    if (part == "..") throw refuse("the path must stay inside the data folder");
  }
  return (folder_ / path).lexically_normal();
}

bool DataFiles::Exists(std::string_view relative) const {
  std::error_code ignored;
  // The error code turns a failed lookup into false; a refused name still throws from Resolve.
  return std::filesystem::is_regular_file(Resolve(relative), ignored);
}

std::string ReadTextFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) throw DataFileError(Format("file not found: {0}", path.string()));
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (!std::filesystem::is_regular_file(path, error) || !file || !(text << file.rdbuf())) {
    throw DataFileError(Format("cannot read file {0}", path.string()));
  }
  return std::move(text).str();
}

std::string DataFiles::ReadText(std::string_view relative) const { return ReadTextFile(Resolve(relative)); }

nlohmann::json ParseDataJson(std::string_view text, std::string_view name) {
  try {
    return ParseBoundedJson(text, kMaxDataDepth);
  } catch (const nlohmann::json::exception& error) {
    throw DataFileError(Format("{0}: {1}", name, error.what()));
  } catch (const JsonTooDeep& error) {
    throw DataFileError(Format("{0}: {1}", name, error.what()));
  }
}

nlohmann::json DataFiles::ReadJson(std::string_view relative) const {
  // The second Resolve just supplies the full path for parse errors.
  return ParseDataJson(ReadText(relative), Resolve(relative).string());
}

std::vector<std::string> DataFiles::List(std::string_view relativeFolder, std::string_view extension) const {
  const std::filesystem::path full = relativeFolder.empty() ? folder_ : Resolve(relativeFolder);
  std::error_code error;
  std::filesystem::directory_iterator entries(full, error);
  if (error) throw DataFileError(Format("data folder not found: {0} ({1})", full.string(), error.message()));
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : entries) {
    // extension() keeps the dot and the last suffix alone: "a.b.json" matches ".json", but asking
    // for "json" matches nothing.
    if (entry.is_regular_file(error) && entry.path().extension() == extension) names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting keeps the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
