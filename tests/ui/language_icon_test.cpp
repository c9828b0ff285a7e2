/*
 * Checks that the generated icon table gives each language a registered picture shared with no
 * other, and how the table answers for duplicate and absent languages.
 */
#include "ui/language_icon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/art_cache.h"
#include "engine/render/canvas.h"
#include "ui/language_art.h"

namespace {

TEST(LanguageIcon, EveryShippedLanguageHasAnEmblemOfItsOwnThatIsDrawn) {
  engine::Canvas canvas{64, 64};
  engine::ArtCache art{canvas};
  RegisterLanguageArt(art);
  const LanguageIcon icons = LanguageIcon::Generated();
  std::set<std::string> seen;
  for (std::size_t index = 0; index < LanguageEnums::LanguageKey.size(); ++index) {
    const auto id = static_cast<LanguageEnums::LanguageId>(index);
    const char* icon = icons.GetIcon(id);
    ASSERT_NE(icon, nullptr) << LanguageEnums::GetLanguageKey(id);
    EXPECT_FALSE(art.Find(icon).IsNone()) << icon << " is registered";
    // insert reports false in second when the name is already in the set, so two languages with
    // one emblem fail here.
    EXPECT_TRUE(seen.insert(icon).second) << icon << " is no other language's";
  }
  // With two rows for one language the first wins. The std::string makes this compare the
  // characters, not the pointers.
  EXPECT_EQ(LanguageIcon({{LanguageEnums::LanguageId::French, "first"}, {LanguageEnums::LanguageId::French, "second"}})
                .GetIcon(LanguageEnums::LanguageId::French),
            std::string("first"));
  EXPECT_EQ(LanguageIcon({}).GetIcon(LanguageEnums::LanguageId::English), nullptr);
}

}  // namespace
