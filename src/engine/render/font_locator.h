#pragma once
// Finding a font file at run time: the one the settings name, then the Debian DejaVu faces, then
// any TrueType or OpenType file under the system font folders (without fontconfig).

#include <string>
#include <vector>

namespace engine {

struct FontSearch {
  std::string preferred{};  // a path from the settings; empty to skip
  std::vector<std::string> candidates = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  std::vector<std::string> fallback_dirs = {"/usr/share/fonts"};  // searched recursively
};

// The path of the first font file found; throws FontNotFound naming every path tried and the
// package that provides the default faces.
std::string LocateFont(const FontSearch& search);

// The bold face beside `regular` ("X.ttf" -> "X-Bold.ttf") when it exists, else empty.
std::string BoldFaceBeside(const std::string& regular);

}  // namespace engine
