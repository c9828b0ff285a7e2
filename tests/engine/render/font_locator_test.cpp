/*
 * Checks which file LocateFont picks from a preferred path, a candidate list and fallback folders,
 * and what BoldFaceBeside and TextCache make of such paths. Each test works in the fixture's own
 * folder and touches just the files that should be found, so a path that was not touched stands
 * for a missing font. The touched files hold a single "x", so a match rests on the path and not on
 * readable font data.
 */
#include "engine/render/font_locator.h"

#include "engine/render/canvas.h"
#include "engine/render/render_error.h"
#include "engine/render/text_cache.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FontLocatorTest : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "b"); }
  void Touch(const fs::path& path) { std::ofstream(dir_ / path) << "x"; }
  std::string Path(const fs::path& path) const { return (dir_ / path).string(); }

  // Must stay above dir_: members are initialised in declaration order, and dir_ is bound to what
  // folder_ returns.
  const test_support::TestFolder folder_;
  const fs::path& dir_ = folder_.Path();
};

TEST_F(FontLocatorTest, PreferredPathThenCandidatesInOrder) {
  Touch("second.ttf");
  Touch("preferred.ttf");
  EXPECT_EQ(LocateFont({.preferred = Path("preferred.ttf"), .candidates = {Path("second.ttf")}, .fallback_dirs = {}}),
            Path("preferred.ttf"));
  EXPECT_EQ(LocateFont({.preferred = Path("missing.ttf"),
                        .candidates = {Path("also-missing.ttf"), Path("second.ttf")},
                        .fallback_dirs = {}}),
            Path("second.ttf"));
}

TEST_F(FontLocatorTest, FallbackScansFoldersForTheFirstFontByName) {
  // alpha.ttf is created last, so taking the files in order of creation would give zeta.otf and
  // fail.
  Touch("b/notes.txt");
  Touch("b/zeta.otf");
  Touch("b/alpha.ttf");
  EXPECT_EQ(LocateFont({.preferred = "", .candidates = {}, .fallback_dirs = {Path("b")}}), Path("b/alpha.ttf"));
}

TEST_F(FontLocatorTest, NothingFoundNamesEveryPathAndThePackage) {
  const FontSearch search{.preferred = Path("from-settings.ttf"),
                          .candidates = {Path("DejaVuSans.ttf")},
                          .fallback_dirs = {Path("b")}};
  try {
    LocateFont(search);
    // Reached only if LocateFont returns; an exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "expected FontNotFound";
  } catch (const FontNotFound& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(Path("from-settings.ttf")), std::string::npos) << message;
    EXPECT_NE(message.find(Path("DejaVuSans.ttf")), std::string::npos) << message;
    EXPECT_NE(message.find(Path("b")), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-dejavu-core"), std::string::npos) << message;
  }
  // The text cache reports the same failure rather than starting without a font.
  Canvas canvas(8, 8);
  EXPECT_THROW(TextCache(canvas, search), FontNotFound);
}

TEST_F(FontLocatorTest, BoldFaceIsFoundBesideTheRegularOne) {
  Touch("Face.ttf");
  EXPECT_EQ(BoldFaceBeside(Path("Face.ttf")), "");
  Touch("Face-Bold.ttf");
  EXPECT_EQ(BoldFaceBeside(Path("Face.ttf")), Path("Face-Bold.ttf"));
  // The bold file exists at this point, yet asking for the bold face of a bold face gives an empty
  // string, not the same path again.
  EXPECT_EQ(BoldFaceBeside(Path("Face-Bold.ttf")), "");
}

}  // namespace
}  // namespace engine
