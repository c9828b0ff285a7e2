/*
 * Picks a font by trying sources in order: the preferred path, the candidates, then a scan of the
 * fallback folders. The first hit ends the search, and misses are gathered for the exception's
 * message.
 */
#include "engine/render/font_locator.h"

#include "engine/render/render_error.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool IsFile(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a path that cannot be examined count as missing instead of
  // throwing.
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool IsFontFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".ttf" || extension == ".otf" || extension == ".TTF" || extension == ".OTF";
}

// The first font file under `dir` in name order, so that the choice is the same on every run.
std::string FirstFontUnder(const std::string& dir) {
  std::error_code error;
  std::vector<std::string> found;
  // A folder that cannot be opened sets `error`, so the loop is skipped and the result is empty.
  for (std::filesystem::recursive_directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && IsFontFile(it->path())) found.push_back(it->path().string());
  }
  if (found.empty()) return {};
  // Full paths are compared, so folder names weigh in before file names.
  return *std::min_element(found.begin(), found.end());
}

}  // namespace

std::string LocateFont(const FontSearch& search) {
  std::string tried;
  const auto note = [&tried](const std::string& what) { tried += (tried.empty() ? "" : ", ") + what; };
  if (!search.preferred.empty()) {
    // A preferred path that is not a file is noted, and the search goes on.
    if (IsFile(search.preferred)) return search.preferred;
    note(search.preferred);
  }
  for (const std::string& candidate : search.candidates) {
    if (IsFile(candidate)) return candidate;
    note(candidate);
  }
  for (const std::string& dir : search.fallback_dirs) {
    if (std::string font = FirstFontUnder(dir); !font.empty()) return font;
    note("any .ttf or .otf under " + dir);
  }
  throw FontNotFound("No font file found (tried: " + tried +
                     "). Install the Debian package fonts-dejavu-core or name a font file with the setting font.");
}

std::string BoldFaceBeside(const std::string& regular) {
  std::filesystem::path path(regular);
  // A face already named bold has no partner, which avoids looking for "X-Bold-Bold.ttf".
  if (path.stem().string().ends_with("-Bold")) return {};
  path.replace_filename(path.stem().string() + "-Bold" + path.extension().string());
  return IsFile(path.string()) ? path.string() : std::string();
}

}  // namespace engine
