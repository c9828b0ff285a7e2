// The reward program of the game scene against the local backend emulators (tools/test starts them
// and names them in SQUADRON_BACKEND_URL and SQUADRON_BACKEND_PASS_PHRASE; without them the test is
// skipped): a real login fills the panel and its pages, a cleared round raises the server balance
// once, a watched video is paid and the next one inside the cool-down is refused with the time left,
// and the redeem button opens the page with the token. Screenshots of each page go to the temporary
// folder as squadron-reward-*.png.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "engine/clock.h"
#include "engine/device_info_fixed.h"
#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/environment_lookup.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/memory_preferences.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/render/canvas.h"
#include "engine/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/player_data.h"
#include "foundation/time_text.h"
#include "frame_seconds.h"
#include "harness/owned_engine.h"
#include "reward/backend_settings.h"
#include "reward/firebase_manager.h"
#include "reward/notification_controller.h"
#include "reward/panels/robux_controller.h"
#include "reward/robux_converter_manager.h"
#include "reward/robux_manager.h"
#include "services/ad_settings.h"
#include "services/house_ad_view.h"
#include "services/house_ads.h"
#include "support/data_folder.h"
#include "support/shot_folder.h"
#include "ui/hud_panel.h"
#include "ui/ui_game_manager.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Goes to the game as --ad-video-seconds and is used again below to count the frames that play a
// video out, so both change together.
constexpr float VideoSeconds = 3.0f;

// A device no earlier run has logged in with: every run starts with a fresh account.
engine::FixedDeviceInfo FreshDevice() {
  // Only the identifier is random, made of two draws written one after the other; every other
  // field is fixed.
  std::random_device entropy;
  return engine::FixedDeviceInfo(
      {.identifier = "reward-session-" + std::to_string(entropy()) + std::to_string(entropy()),
       .model = "Desktop PC",
       .name = "e2e-host",
       .kind = engine::DeviceKind::Desktop,
       .interfaces = {{.name = "eth0", .hardwareAddress = {0x02, 0, 0, 0, 0, 0x2b}}}});
}

// SetUp builds a headless game wired to the emulators, and the helpers then play it through the
// same input feed, frames and log for the whole test. Nothing advances on its own: game time moves
// and backend answers arrive only while Frames runs.
class RewardProgramSession : public testing::Test {
 protected:
  void SetUp() override {
    const engine::EnvironmentLookup environment = engine::ProcessEnvironment();
    const auto url = environment("SQUADRON_BACKEND_URL");
    const auto phrase = environment("SQUADRON_BACKEND_PASS_PHRASE");
    // The skip returns from SetUp here, so engine_ and presentation_ stay null. TearDown still
    // runs after a skip, and resetting a null pointer does nothing.
    if (!url || !phrase) GTEST_SKIP() << "no backend emulator named in SQUADRON_BACKEND_URL (tools/test starts one)";
    settings_ = engine::Settings(GameSettings(), {"--headless", "--ad-video-seconds", std::to_string(VideoSeconds),
                                                  "--backend-url", *url, "--backend-pass-phrase", *phrase, "--data-dir",
                                                  engine::test_support::ShippedDataFolder().string()});
    presentation_ = std::make_unique<Presentation>(settings_);
    RegisterSceneArt(presentation_->art());
    // Seeded random numbers and preferences held in memory keep one run like the next and leave no
    // save behind.
    engine::EngineServices services;
    services.clock = std::make_unique<engine::FakeClock>();
    services.random = std::make_unique<engine::SeededRandom>(3);
    services.preferences = std::make_unique<engine::MemoryPreferences>();
    services.ads = std::make_unique<HouseAds>(ReadHouseAdOptions(settings_, true));
    engine_ = std::make_unique<engine::test_support::OwnedEngine>(std::move(services));
    // A player past the guided first game, with a few planes on the board.
    engine::Preferences& save = engine::PreferencesOf(*engine_);
    // The keys are written before PlayerData::Load so that the load can find them. The loop stores
    // 1 to 4 under ItemStatic-0-0 to ItemStatic-3-0.
    save.SetInt("PlayerLevel", 5);
    save.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
    for (int x = 0; x < 4; ++x) save.SetInt("ItemStatic-" + std::to_string(x) + "-0", x + 1);
    PlayerData::Load();
    engine::GameObject& pointer = engine::CreateObject(*engine_, "UIPointer");
    pointer.AddComponent<engine::UIPointer>();
    // The pointer is created before the game scene is loaded, so it has to be kept across that
    // load.
    engine::DontDestroyOnLoad(pointer);
    const BackendSettings backend = ReadBackendSettings(settings_);
    // The client gets the same queue that Frames pumps. The last argument reads
    // PlayerData::LevelRound at the moment it is called, so it follows the round the test raises
    // later.
    engine::CreateObject(*engine_, "Backend").AddComponent<FirebaseManager>(
        backend, MakeBackendClient(backend, queue_), FreshDevice(),
        [] { return std::to_string(PlayerData::LevelRound); });
    RegisterScenes(*engine_, engine::DataFiles(engine::test_support::ShippedDataFolder()), settings_, true);
    // RegisterScenes has to come first, because the scene is loaded by its name.
    engine::LoadScene(*engine_, std::string(kGameScene));
    Frames(2);
  }
  void TearDown() override {
    // The engine goes first because its objects may still use what presentation_ caches.
    engine_.reset();
    presentation_.reset();
  }

  // The queue is pumped after each step, so an answer that is waiting is handled on the test's own
  // thread, between two steps and never during one.
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      engine::Step(*engine_, FrameSeconds);
      queue_.Pump();
    }
  }
  // Plays frames (with the backend's answers) until done, for at most 20 s of real time.
  bool PlayUntil(const std::function<bool()>& done) {
    // The limit is on real time because the emulators answer in real time, while the game's clock
    // moves by FrameSeconds however fast the loop runs.
    const auto end = std::chrono::steady_clock::now() + 20s;
    // The condition is tested before a frame is played, so one that already holds costs no game
    // time.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      // The pause leaves the backend time to answer and stops game time racing ahead: 20 s at 2 ms
      // a turn allows at most about 10,000 frames.
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  // Press and release are fed in separate frames, so the game sees the button held for one step
  // before it is let go.
  void Tap(engine::Vec2 at) {
    engine::InputOf(*engine_).Feed({engine::PointerPhase::Down, at});
    Frames(1);
    engine::InputOf(*engine_).Feed({engine::PointerPhase::Up, at});
    Frames(20);  // the pop-ins end
  }
  // Looks up a direct child of the panel's Card, or a child of that one: Balance with Coins gives
  // Card/Balance/Coins. An unknown name throws, which fails the test at that point.
  engine::Transform& Element(const char* card, const char* name = nullptr) const {
    engine::Transform* at = panel().transform().Find("Card")->Find(card);
    if (at != nullptr && name != nullptr) at = at->Find(name);
    if (at == nullptr) throw std::runtime_error(std::string("no ") + card);
    return *at;
  }
  void TapElement(const char* card, const char* name = nullptr) { Tap(Element(card, name).position()); }
  std::string TextOf(const char* card, const char* name = nullptr) const {
    return Element(card, name).gameObject().GetComponent<engine::Text>()->text();
  }
  // Draws the present state without stepping, so a picture never moves the game on.
  void Screenshot(const std::string& name) {
    presentation_->Draw(*engine_);
    presentation_->canvas().SaveScreenshot(shots_.Path("squadron-reward-" + name + ".png"));
  }

  RobuxManager& account() const { return *RobuxManager::Instance; }
  RobuxController& panel() const { return *engine::FindObjectOfType<RobuxController>(*engine_, true); }
  // The cast holds because SetUp installs HouseAds as the ad service.
  HouseAdView& houseAd() const { return *static_cast<HouseAds&>(engine::AdsOf(*engine_)).View(); }
  engine::Transform& entryButton() const {
    return UIGameManager::Instance->panel_buttons[HudPanelIndex(HudPanel::RewardProgram)].button->transform();
  }
  // Counts exact log lines since the fixture was built, not since the last call. That is why the
  // test waits for 1 after the first updateCurrency and for 2 after the second.
  std::size_t Answers(const std::string& function) const {
    std::size_t count = 0;
    for (const auto& line : log_.Lines()) count += line.text == "Got response from " + function ? 1 : 0;
    return count;
  }

  const engine::test_support::ShotFolder shots_;
  engine::Settings settings_;
  std::unique_ptr<Presentation> presentation_;  // its caches outlive the engine's objects
  // Declared before engine_ and so destroyed after it: the backend client inside the engine was
  // handed this queue.
  engine::MainThreadQueue queue_{[](std::string_view warning) { engine::LogWarning("{0}", warning); }};
  std::unique_ptr<engine::test_support::OwnedEngine> engine_;
  // Built with the fixture, before SetUp, so it also holds what is logged during start and login.
  const engine::LogCapture log_;
};

// The stages depend on each other: the login gives the token and the starting balance, the round
// is measured against that balance, and the video against the balance after the round.
TEST_F(RewardProgramSession, APlayerLogsInEarnsForARoundAndAVideoAndOpensTheRedeemPage) {
  ASSERT_FALSE(entryButton().gameObject().activeSelf()) << "hidden until the login answers";
  // Waits for both the token and the missions, since the pages checked below need the two of them.
  ASSERT_TRUE(PlayUntil([&] { return !account().Token().empty() && !account().Missions().is_null(); }));
  ASSERT_TRUE(entryButton().gameObject().activeSelf());
  const std::string token = account().Token();
  const long long startCoins = std::stoll(account().PlayerCoins());

  // The panel and its pages, filled from the login.
  Tap(entryButton().position());
  ASSERT_TRUE(panel().gameObject().activeSelf());
  EXPECT_EQ(TextOf("Balance", "Coins"), account().PlayerCoins() + " COINS");
  EXPECT_FALSE(TextOf("Exchange Rate").empty());
  Screenshot("panel");
  TapElement("Redeem");
  // The log line stands in for a browser and shows the full address, which must carry the token
  // read at login.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                            "Page not opened (opening pages is off): " + account().ReddemLink() + "?token=" + token));
  TapElement("Invite Friends");
  EXPECT_EQ(TextOf("Invite Friends Page", "Link"), account().InvitationLink());
  // A prefix test: rfind from position 0 gives 0 only if the link begins with the scheme, and npos
  // otherwise.
  EXPECT_EQ(TextOf("Invite Friends Page", "Link").rfind("https://", 0), 0u);
  Screenshot("invite");
  TapElement("Invite Friends Page", "Back");
  TapElement("Achievements");
  engine::Transform& rows = *Element("Achievements Page", "Missions").Find("Missions Container");
  EXPECT_GT(rows.childCount(), 0) << "the server's missions are listed";
  Screenshot("missions");
  TapElement("Achievements Page", "Back");
  TapElement("Leaderboard");
  Screenshot("leaderboard");
  TapElement("Leaderboard Page", "Back");

  // A cleared round raises the balance by the wave's reward, once.
  ++PlayerData::LevelRound;
  GameManager::Instance->EnableNextGame();
  ASSERT_TRUE(PlayUntil([&] { return Answers("updateCurrency") == 1; }));
  const long long afterRound = std::stoll(account().PlayerCoins());
  EXPECT_GT(afterRound, startCoins);
  // The banner shows the gain, not the balance: from 100 to 150 it would read 50 coin(s).
  EXPECT_EQ(NotificationController::Instance->textMessage->text(),
            "You have earned " + std::to_string(afterRound - startCoins) + " coin(s)!");
  Screenshot("banner");
  // Claims the same wave again. The wait is for a second answer rather than a new balance, since
  // the balance must not move; checking sooner could pass before the server had replied.
  RobuxConverterManager::Instance->RewardWave(std::to_string(PlayerData::LevelRound));
  ASSERT_TRUE(PlayUntil([&] { return Answers("updateCurrency") == 2; }));
  EXPECT_EQ(std::stoll(account().PlayerCoins()), afterRound) << "the same wave pays once";

  // A video watched to its end is paid; the next one inside the cool-down is refused.
  TapElement("Watch Video");
  ASSERT_TRUE(houseAd().IsPlaying());
  // One second in, the video is still running for the picture. The full VideoSeconds that follow
  // carry it past its end, to about 4 s for a 3 s video.
  Frames(static_cast<int>(1.0f / FrameSeconds));
  Screenshot("house-ad");
  Frames(static_cast<int>(VideoSeconds / FrameSeconds));
  Tap(houseAd().Parts().button->transform().position());
  ASSERT_TRUE(PlayUntil([&] { return RobuxConverterManager::Instance->NextReward > 0; }));
  EXPECT_GT(std::stoll(account().PlayerCoins()), afterRound);
  TapElement("Watch Video");
  // The refusal comes before any ad starts, so no video may be playing after the tap.
  EXPECT_FALSE(houseAd().IsPlaying());
  const std::string left =
      Helper::ConvertToTime(static_cast<int>(std::ceil(RobuxConverterManager::Instance->NextReward)));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Toast: Video is not ready! Next video in " + left));
  EXPECT_EQ(TextOf("Watch Video", "Label"), "Next video in " + left);
  Frames(10);
  Screenshot("cool-down");
}

}  // namespace
}  // namespace app
