/*
 * Checks how WebPagesFrom fills the three page addresses and the openInBrowser choice from
 * settings and a headless flag, its second argument.
 */
#include "ui/web_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings.h"

namespace {

engine::Settings SettingsWith(std::vector<std::string> arguments) {
  return engine::Settings(engine::SettingCatalog({WebPageSettingGroup()}), arguments);
}

TEST(WebPages, EachPageIsASettingAndPagesOpenOnlyInAWindowUnlessTheSettingSaysOtherwise) {
  // The --open-urls option is absent here, so openInBrowser follows from the headless flag alone.
  const WebPages pages = WebPagesFrom(SettingsWith({"--store-url", "https://store.example/a", "--twitter-url",
                                                    "https://fans.example/b", "--facebook-url", "https://fans.example/c"}),
                                      false);
  EXPECT_EQ(pages.store, "https://store.example/a");
  EXPECT_EQ(pages.twitter, "https://fans.example/b");
  EXPECT_EQ(pages.facebook, "https://fans.example/c");
  EXPECT_TRUE(pages.openInBrowser);

  const WebPages defaults = WebPagesFrom(SettingsWith({}), true);
  // Each address falls back on its own setting's default, so a mix-up between pages would show as
  // long as those defaults differ.
  EXPECT_EQ(defaults.store, kStoreUrl.fallback);
  EXPECT_EQ(defaults.twitter, kTwitterUrl.fallback);
  EXPECT_EQ(defaults.facebook, kFacebookUrl.fallback);
  EXPECT_FALSE(defaults.openInBrowser) << "a headless run starts no browser";
  EXPECT_TRUE(WebPagesFrom(SettingsWith({"--open-urls"}), true).openInBrowser);
}

}  // namespace
