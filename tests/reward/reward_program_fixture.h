/*
 * Puts a scripted backend behind a running reward program, so that a test can tap, let time pass
 * and read what the player sees. The constructor registers the canned answers, adds the backend
 * door and the ads manager, sets the program up and plays a few frames for the login to arrive.
 * Calls go to the fake client, and its answers wait in `queue` until Play pumps it. The paying
 * functions raise the balance kept in `serverCoins`.
 */
#pragma once
// The reward program over the HUD, the board and the dialogs, set up as the game scene sets it up,
// with its backend door answering from a small in-test account: a login at coins 120, a mission
// list of goals 5, 10 and 15, a wave paying 10 coins once and a video paying 50 with a 300 s
// cool-down. The board starts at wave 7.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/data_folder.h"
#include "engine/callable_fake.h"
#include "engine/callable_result.h"
#include "engine/device_info_fixed.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/recording_ads.h"
#include "reward/firebase_manager.h"
#include "reward/notification_controller.h"
#include "reward/panels/robux_controller.h"
#include "reward/reward_program_setup.h"
#include "reward/robux_converter_manager.h"
#include "reward/robux_manager.h"
#include "services/ad_manager.h"
#include "ui/dialog_fixture.h"

namespace reward_test {

inline constexpr const char* kRedeemPage = "https://reward.example/redeem";
inline constexpr const char* kInvitation = "https://reward.example/join?invite=abc";

class RewardProgramOverBoard : public dialog_test::DialogsOverBoard {
 public:
  // With backendAvailable false the answers are registered all the same, but the dependency report
  // says unavailable and the login is not sent.
  explicit RewardProgramOverBoard(bool backendAvailable = true) {
    // Both events are static, so subscribers left by an earlier test in the same process would
    // still be called here.
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
    // Set before the program starts, because mission progress is shown against it: 7 gives 7/10
    // for the goal 10 and marks the goal 5 done.
    PlayerData::LevelRound = 7;
    auto fake = std::make_unique<engine::FakeCallableClient>(
        queue, engine::DependencyReport{.status = backendAvailable ? engine::DependencyStatus::Available
                                                                   : engine::DependencyStatus::UnavailableOther,
                                        .reason = {}});
    // The raw pointer is taken while `fake` still owns the client; the move into the door below
    // empties `fake`.
    backend = fake.get();
    Answer("login", {{"success", true},
                     {"accessToken", "tok-1"},
                     {"coins", 120},
                     {"exchangeRate", "1000 COINS = 1 <b>CREDIT</b>"},
                     {"homeLink", kRedeemPage},
                     {"invitationLink", kInvitation},
                     {"interstitialAdChance", 12.5}});
    Answer("getReward", {{"success", true}, {"dailyReward", 50}, {"nextRewardDate", 0}});
    // Each Mission is a JSON object, so nlohmann reads the inner braces as an array of three, not
    // as key and value pairs.
    Answer("getMessions", {{"success", true}, {"missions", {Mission(5), Mission(10), Mission(15)}}});
    // Works the sum out at call time, unlike Answer: the first call reports 130, the next 140.
    backend->Register("updateCurrency", [this](const std::string&) {
      return engine::CallableResult::Success({{"success", true}, {"totalCoins", serverCoins += 10}});
    });
    backend->Register("rewardPlayer", [this](const std::string&) {
      return engine::CallableResult::Success(
          {{"success", true}, {"currency", serverCoins += 50}, {"nextRewardDate", 300}});
    });
    engine::GameObject& door = engine::CreateObject(scene.engine, "Backend");
    // The round is read when the door asks for it, so a round cleared later in a test is seen.
    door.AddComponent<FirebaseManager>(BackendSettings{"http://127.0.0.1:1/demo/us-central1", std::string(32, 'p')},
                                       std::move(fake), engine::FixedDeviceInfo(),
                                       [] { return std::to_string(PlayerData::LevelRound); });
    engine::CreateObject(scene.engine, "Ads").AddComponent<AdManager>();
    const engine::DataFiles data(engine::test_support::ShippedDataFolder());
    SceneSetup setup(scene.engine, data, {.settings = &settings, .headless = true}, kept,
                     engine::CreateObject(scene.engine, "Reward Managers"));
    SetUpRewardProgram(setup);
    Play(0.2f);
  }
  ~RewardProgramOverBoard() override {
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
  }

  static nlohmann::json Mission(int wave) {
    return {{"title", "Reach wave " + std::to_string(wave)},
            {"amount", wave},
            {"reward", std::to_string(wave * 10) + " COINS"}};
  }
  void Answer(const std::string& name, nlohmann::json answer) {
    backend->Register(name, [answer](const std::string&) { return engine::CallableResult::Success(answer); });
  }
  // Plays frames for about `seconds`, handing the backend's answers over after each.
  void Play(float seconds) {
    // The half rounds to the nearest whole frame; a time below half a frame plays none.
    for (int frame = 0; frame < static_cast<int>(seconds / BoardScene::FrameSeconds + 0.5f); ++frame) {
      scene.PlayFrames(1);
      queue.Pump();
    }
  }
  // The calls of one function sent so far.
  std::vector<std::string> Sent(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& call : backend->calls()) {
      if (call.name == name) found.push_back(call.dataText);
    }
    return found;
  }

  RobuxManager& account() const { return *RobuxManager::Instance; }
  RobuxConverterManager& converter() const { return *RobuxConverterManager::Instance; }
  // `true` takes in inactive objects, since tests also read the panel while it is closed.
  RobuxController& panel() const { return *engine::FindObjectOfType<RobuxController>(scene.engine, true); }
  NotificationController& banner() const { return *NotificationController::Instance; }
  engine::RecordingAds& ads() { return static_cast<engine::RecordingAds&>(engine::AdsOf(scene.engine)); }
  engine::GameObject& entryButton() const {
    return hud->panel_buttons[HudPanelIndex(HudPanel::RewardProgram)].button->gameObject();
  }
  // The element of the reward panel at path (names from the panel's root, "/" between them).
  engine::Transform& Element(const std::string& path) const {
    // For "Card/Redeem" the first pass finds "Card"; the second starts at 5, meets no further
    // slash, takes "Redeem" and leaves the loop. A missing name throws, which fails the test with
    // the path in the message.
    engine::Transform* at = &panel().transform();
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t end = path.find('/', start);
      at = at->Find(path.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
      if (at == nullptr) throw std::runtime_error("no " + path);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return *at;
  }
  std::string TextOf(const std::string& path) const {
    return Element(path).gameObject().GetComponent<engine::Text>()->text();
  }
  void TapElement(const std::string& path) { TapAndSettle(Element(path).position()); }
  void OpenRewardPanel() {
    TapAndSettle(hud->panel_buttons[HudPanelIndex(HudPanel::RewardProgram)].button->transform().position());
  }

  engine::Settings settings{engine::SettingCatalog({WebPageSettingGroup()}), std::vector<std::string>{}};
  SceneKeep kept;
  engine::MainThreadQueue queue;
  engine::FakeCallableClient* backend = nullptr;  // owned by the backend door
  // Has to start at the login's coins: the banner tells the difference, so a first payment of 10
  // gives 130 - 120.
  int serverCoins = 120;
};

}  // namespace reward_test
