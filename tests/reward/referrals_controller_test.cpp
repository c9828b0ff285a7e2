/*
 * Gives the referrals page an invitation link, asks it to share, and reads the outcome from the
 * recorded clipboard texts and the toast lines in the log.
 */
#include "reward/panels/referrals_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/ui/text.h"
#include "harness/owned_engine.h"
#include "support/recording_native_services.h"

namespace {

using engine::LogLevel;
using engine::test_support::RecordingNativeServices;
using testing::ElementsAre;
using testing::IsEmpty;

// The invitation page on its own, over native services that only record the clipboard.
class ReferralsShare : public testing::Test {
 protected:
  engine::Text& Label(const char* name) { return engine::CreateObject(engine, name).AddComponent<engine::Text>(); }

  // Declared before the engine because the engine's initializer wraps this pointer in a
  // unique_ptr; a test may read it but must not delete it.
  RecordingNativeServices* native = new RecordingNativeServices;  // owned by the engine
  engine::test_support::OwnedEngine engine{{.clock = nullptr,
                         .random = nullptr,
                         .preferences = std::make_unique<engine::MemoryPreferences>(),
                         .native = std::unique_ptr<engine::NativeServices>(native)}};
  // Declared last, since both the page and its three labels are created inside the engine.
  ReferralsController& page = engine::CreateObject(engine, "page").AddComponent<ReferralsController>(
      Label("code"), Label("link"), Label("players"));
};

TEST_F(ReferralsShare, SharingPutsTheLinkOnTheClipboardAndSaysSo) {
  page.SetInvititationLink("https://reward.example/join?invite=abc");
  const engine::LogCapture log;
  page.ShareInvitationLink();
  EXPECT_THAT(native->copied, ElementsAre("https://reward.example/join?invite=abc"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Toast: Text_description_invitation_copied"));
}

TEST_F(ReferralsShare, ARefusedCopyOrNoLinkYetSaysWhy) {
  page.SetInvititationLink("https://reward.example/join?invite=abc");
  native->refusal = "no clipboard";
  const engine::LogCapture refused;
  page.ShareInvitationLink();
  EXPECT_TRUE(refused.Contains(LogLevel::Info, "Toast: Text_description_copy_failed"));

  // Empties the record of the earlier share, so that the check below speaks for the share without
  // a link alone.
  native->copied.clear();
  // The refusal is still set here, yet the toast must be about the link, so a missing link has to
  // be noticed before the clipboard's refusal is reported.
  page.SetInvititationLink("");
  const engine::LogCapture empty;
  page.ShareInvitationLink();
  EXPECT_THAT(native->copied, IsEmpty());
  EXPECT_TRUE(empty.Contains(LogLevel::Info, "Toast: Link is not ready!"));
}

}  // namespace
