/*
 * Plays the update check of whole game starts and looks at whether the message ends up as the open
 * dialog. StartWith replaces the "remote" object, whose settings come from a fake backend, while
 * the managers, the dialog queue and the saved preferences live on, so one test can follow a
 * skipped version over several starts. The game-ready flag and the notification time are static
 * and are put back so that they do not leak into other tests.
 */
#include "remote/update_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/callable_fake.h"
#include "engine/callable_result.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/dialog.h"
#include "foundation/version.h"
#include "remote/remote_manager.h"
#include "remote/remote_settings.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_queue.h"
#include "ui/message_fixture.h"

namespace {

using nlohmann::json;

// Dereferenced without a check, so the bundle version must parse as a whole number. The tests
// publish versions relative to it, such as kBuild + 2, to stay newer than the running build.
const long long kBuild = *RemoteManager::WholeNumberOf(Version::bundleVersion);

// A panel of the game that the player has open.
class OpenPanel final : public engine::Component, public IDialog {
 public:
  // Takes the screen through the same SetDialog slot that the message is checked against, so the
  // two compete for it.
  void EnableHud() override { ApplicationManager::Instance->SetDialog(this); }
  void DisableHud() override { ApplicationManager::Instance->UnSetDialog(this); }
};

// The update check of one start over the message overlays, the dialog queue and a backend whose
// remote settings are given.
class UpdateCheckTest : public message_test::MessageFixture {
 public:
  // The managers have to exist and have run a frame before a start is added, since the check reads
  // the game-ready flag and needs the dialog queue to show its message.
  UpdateCheckTest() {
    ApplicationLanguage::Text_description_update_android = "A new version is ready. Update to keep flying!";
    engine::GameObject& managers = engine::CreateObject(engine_, "managers");
    app = &managers.AddComponent<ApplicationManager>();
    managers.AddComponent<DialogQueue>();
    panel = &managers.AddComponent<OpenPanel>();
    Step();
    ApplicationManager::IsGameReady = true;
  }
  // The flag is static and would otherwise stay true for tests that follow in this process.
  ~UpdateCheckTest() override { ApplicationManager::IsGameReady = false; }

  // A start whose backend serves these values (the answer's "success" is added).
  void StartWith(json values) {
    if (start_ != nullptr) {
      // Gone at the end of the frame, before the next start's managers are made.
      engine::Destroy(*start_);
      Step();
    }
    // Changes the by-value copy, so the caller's table row stays as written.
    values["success"] = true;
    start_ = &engine::CreateObject(engine_, "remote");
    // The values are captured by copy in both lambdas because the fake answers after this
    // function's argument may be gone.
    RemoteSettings& settings = start_->AddComponent<RemoteSettings>([values](engine::MainThreadQueue& queue) {
      auto client = std::make_unique<engine::FakeCallableClient>(queue);
      client->Register("getRemoteSettings", [values](const std::string&) { return engine::CallableResult::Success(values); });
      return client;
    });
    // Created before the manager, which is handed the pointer to show.
    message = &start_->AddComponent<UpdateMessage>(message_test::kStoreUrl, false);
    remote = &start_->AddComponent<RemoteManager>(settings, message);
    // The queue lets a dialog that just closed pop out before the next opens.
    Wait(DialogFrame::CloseSeconds + 0.1f);
  }
  static json Published(long long version, bool canSkip) { return {{"update_version", version}, {"update_skip", canSkip}}; }

  bool CloseShown() const { return Shown(parts().transform_close_update); }
  bool MessageIsTheOpenDialog() const { return app->OpenDialog() == message; }

  // The engine owns all of these. StartWith destroys the previous message and manager, so a
  // pointer copied before it must not be used after it.
  ApplicationManager* app = nullptr;
  OpenPanel* panel = nullptr;
  UpdateMessage* message = nullptr;
  RemoteManager* remote = nullptr;

 private:
  // Null until the first StartWith, which then has nothing to tear down.
  engine::GameObject* start_ = nullptr;
};

TEST_F(UpdateCheckTest, ANewerPublishedVersionIsAnnouncedUnlessTheBuildIsNewOrThePlayerSkippedIt) {
  struct Case {
    const char* label;
    json values;
    const char* skipped;  // the saved skipped version; nullptr: none saved
    bool shown;
  };
  // The literal 2019052803 has to equal kBuild + 2: the skipped row hides exactly that version,
  // and the row after it shows kBuild + 3. A new bundle version therefore means changing these
  // literals too.
  const std::vector<Case> cases = {
      {"newer, forced", Published(kBuild + 2, false), nullptr, true},
      {"newer, skippable", Published(kBuild + 2, true), nullptr, true},
      {"this build", Published(kBuild, true), nullptr, false},
      {"none published", json::object(), nullptr, false},
      {"skipped before", Published(kBuild + 2, true), "2019052803", false},
      {"newer than the one skipped", Published(kBuild + 3, true), "2019052803", true},
      {"an unreadable skipped version counts as none", Published(kBuild + 2, false), "soon", true},
      {"a version that is no number", {{"update_version", "2029"}}, nullptr, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    // The saved value outlives a start, so every row either writes its own or deletes the one left
    // by the row before.
    if (row.skipped != nullptr) {
      Contains::SetLastVersionUpdate(row.skipped);
    } else {
      engine::PreferencesOf(engine_).DeleteKey("VersionUpdate");
    }
    StartWith(row.values);
    // True for the hidden rows as well: the check ran and decided against showing.
    EXPECT_TRUE(remote->is_check_update);
    EXPECT_EQ(ForceShown(), row.shown);
    EXPECT_EQ(MessageIsTheOpenDialog(), row.shown);
    if (row.shown) {
      EXPECT_EQ(parts().ForceText_->text(), ApplicationLanguage::Text_description_update_android);
      // Reading the key from a const json requires it to be present; the rows that are shown all
      // come from Published, which sets it.
      EXPECT_EQ(CloseShown(), row.values["update_skip"].get<bool>()) << "a forced update has no close button";
    }
    // Frees the dialog slot, so that the next row's result does not depend on this one.
    message->DisableHud();
    EXPECT_FALSE(ForceShown());
    EXPECT_EQ(app->OpenDialog(), nullptr);
  }
}

TEST_F(UpdateCheckTest, TheCheckWaitsForTheGameAndThenForTheOpenPanel) {
  // Both obstacles are in place before the start, then removed one at a time to show that each
  // holds the message back.
  ApplicationManager::IsGameReady = false;
  panel->EnableHud();
  StartWith(Published(kBuild + 1, true));
  // The fetch does not wait for the game; what is put off is the message.
  EXPECT_TRUE(remote->is_fetch_value);
  EXPECT_FALSE(ForceShown());

  ApplicationManager::IsGameReady = true;
  Wait(0.5f);
  EXPECT_FALSE(ForceShown()) << "the panel the player reads is never covered";
  EXPECT_EQ(app->OpenDialog(), panel);

  panel->DisableHud();
  // The queue lets the closed panel pop out for CloseSeconds before it opens the message, hence
  // the small margin on top.
  Wait(DialogFrame::CloseSeconds + 0.05f);
  EXPECT_TRUE(ForceShown());
  EXPECT_TRUE(MessageIsTheOpenDialog());
  remote->RefreshUpdate();
  Wait(0.1f);
  EXPECT_TRUE(MessageIsTheOpenDialog()) << "the check runs once per start";
}

TEST_F(UpdateCheckTest, ClosingSkipsThatVersionUntilANewerOneIsPublished) {
  StartWith(Published(kBuild + 2, true));
  ASSERT_TRUE(ForceShown());
  // Closing through the button's handler stores the version; the next start reads it back from the
  // preferences.
  view->CloseForceMessage();
  EXPECT_FALSE(ForceShown());
  EXPECT_EQ(Contains::LastVersionUpdate(), std::to_string(kBuild + 2));
  EXPECT_EQ(app->OpenDialog(), nullptr) << "the screen is given back";

  StartWith(Published(kBuild + 2, true));
  EXPECT_FALSE(ForceShown()) << "a later start with the same version shows nothing";
  StartWith(Published(kBuild + 3, true));
  EXPECT_TRUE(ForceShown());
}

TEST_F(UpdateCheckTest, UpdatingOpensTheStorePageAndSkipsNothing) {
  const engine::LogCapture logs;
  StartWith(Published(kBuild + 2, false));
  view->AcceptMessage();
  EXPECT_FALSE(ForceShown());
  EXPECT_EQ(app->OpenDialog(), nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, message_test::kStoreUrl)) << "the store page, only logged in tests";
  // A skip would have left kBuild + 2 here.
  EXPECT_EQ(Contains::LastVersionUpdate(), Version::bundleVersion);
}

TEST_F(UpdateCheckTest, TheBackKeyClosesOnlyAMessageThatMayBeSkipped) {
  StartWith(Published(kBuild + 2, false));
  engine::InputOf(engine_).FeedBack();
  Wait(0.1f);
  EXPECT_TRUE(ForceShown()) << "a forced update stays";

  // The forced message ignored the back key, so it is closed directly before the next start.
  message->DisableHud();
  StartWith(Published(kBuild + 2, true));
  engine::InputOf(engine_).FeedBack();
  Wait(0.1f);
  EXPECT_FALSE(ForceShown());
  EXPECT_EQ(Contains::LastVersionUpdate(), std::to_string(kBuild + 2)) << "as its close button does";
  EXPECT_EQ(SoundCount(AudioEnums::SoundId::TapOnButton), 1);
}

TEST_F(UpdateCheckTest, TheNotificationHourComesFromTheRemoteSettingsWithinAWeek) {
  const engine::LogCapture logs;
  // The limit of 604800 is 7 * 24 * 3600 seconds. The last two rows lie just outside the range, at
  // -5 and 604801, and fall back to the default of 36000, as a missing value does.
  const std::vector<std::pair<json, int>> cases = {
      {{{"notification_time", 3600}}, 3600},
      {json::object(), 36000},
      {{{"notification_time", -5}}, 36000},
      {{{"notification_time", 604801}}, 36000},
  };
  for (const auto& [values, expected] : cases) {
    // A value that no row expects, so a start that wrote nothing would be noticed.
    Contains::time_to_push = 1;
    StartWith(values);
    EXPECT_EQ(Contains::time_to_push, expected) << values.dump();
  }
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "\"notification_time\" is -5 s, not from 0 to 604800"));
  Contains::time_to_push = RemoteManager::NotificationTimeDefault;
}

}  // namespace
