/*
 * Checks how MessageOverlayOptionsFrom turns settings and a headless flag (its second argument)
 * into the overlay's store options.
 */
#include "ui/ui_message_manager_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/settings.h"

namespace {

engine::Settings SettingsWith(std::vector<std::string> arguments) {
  return engine::Settings(engine::SettingCatalog({WebPageSettingGroup()}), arguments);
}

TEST(MessageOverlayOptionsTest, PagesOpenInTheBrowserOnlyInAWindowUnlessTheSettingSaysOtherwise) {
  EXPECT_TRUE(MessageOverlayOptionsFrom(SettingsWith({}), false).store.openInBrowser);
  EXPECT_FALSE(MessageOverlayOptionsFrom(SettingsWith({}), true).store.openInBrowser);
  // An explicit setting beats the headless flag in both directions, and the bare option counts as
  // on.
  EXPECT_FALSE(MessageOverlayOptionsFrom(SettingsWith({"--open-urls=off"}), false).store.openInBrowser);
  EXPECT_TRUE(MessageOverlayOptionsFrom(SettingsWith({"--open-urls"}), true).store.openInBrowser);
}

TEST(MessageOverlayOptionsTest, TheStorePageIsASetting) {
  EXPECT_EQ(MessageOverlayOptionsFrom(SettingsWith({"--store-url", "https://store.example/x"}), true).store.url,
            "https://store.example/x");
  // Without the option, the address must equal that of default-constructed options, so the test
  // repeats no literal.
  EXPECT_EQ(MessageOverlayOptionsFrom(SettingsWith({}), true).store.url, MessageOverlayOptions{}.store.url);
}

}  // namespace
