/*
 * Checks the clipboard and notification calls for their result and for the reason they hand back
 * on refusal; SDL's video subsystem is started and stopped inside the one test that needs it.
 */
#include "engine/platform_services.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(PlatformServices, ClipboardTakesTheTextWhileVideoRunsAndSaysWhyNotOtherwise) {
  std::string why;
  EXPECT_FALSE(CopyToClipboard("before video", &why));
  EXPECT_FALSE(why.empty());

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(CopyToClipboard("https://example.com/invite?code=é"));
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "https://example.com/invite?code=é");
  // SDL returns a copy owned by the caller, so it goes back through SDL_free.
  SDL_free(text);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(PlatformServices, DesktopNotificationsAreLeftToTheCallerToRecord) {
  std::string why;
  EXPECT_FALSE(ShowNotification("Your planes earned", "$1.2K while you were away", &why));
  EXPECT_NE(why.find("no notifier"), std::string::npos) << why;
}

}  // namespace
}  // namespace engine
