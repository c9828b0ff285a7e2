#pragma once
// The game scene as GameSession plays it headless, started on a save the test seeds, with helpers
// that act as the player does: taps on the screen, drags between the board's slots, and watching or
// skipping a rewarded video on the house ads' overlay.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/run_options.h"
#include "board/game_manager.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/transform.h"
#include "guide_done.h"
#include "services/house_ad_view.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace panels_test {

namespace fs = std::filesystem;

class PanelsScene : public testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.0f / 60.0f;
  static constexpr const char* VideoSeconds = "0.5";

  PanelsScene() { fs::create_directories(save_); }
  ~PanelsScene() override {
    if (session_ != nullptr) session_->Quit();
  }

  // The save's store, to seed before Start or to read after.
  engine::SqlitePreferences Store() const { return engine::SqlitePreferences(save_ / "preferences.db"); }
  // A copy of the shipped data folder, for a test to edit before Start.
  fs::path CopyData() {
    data_ = folder_.Path() / "data";
    fs::copy(engine::test_support::ShippedDataFolder(), data_,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return data_;
  }

  // Starts the game on the seeded save, the guided first game behind the player, and plays its
  // first frame.
  void Start(std::vector<std::string> extra = {}) {
    app::SeedGuideDone(save_);
    std::vector<std::string> arguments{"--headless", "--save-dir", save_.string(), "--data-dir", data_.string(),
                                       "--ad-video-seconds", VideoSeconds};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    settings_ = std::make_unique<engine::Settings>(app::GameSettings(), arguments);
    session_ = std::make_unique<app::GameSession>(*settings_, app::ReadRunOptions(*settings_));
    Frames(1);
  }

  // Ends the game as a player would and forgets its save, for the next case to start afresh.
  void TearDownSession() {
    session_->Quit();
    session_.reset();
    settings_.reset();
    fs::remove_all(save_);
    fs::create_directories(save_);
  }

  engine::Engine& engine() { return session_->engine(); }
  GameManager& board() { return *GameManager::Instance; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) session_->Frame(FrameSeconds);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

  // A tap on a screen point (logical pixels).
  void Tap(engine::Vec2 screen) {
    engine::InputOf(engine()).Feed({engine::PointerPhase::Down, screen});
    Frames(1);
    engine::InputOf(engine()).Feed({engine::PointerPhase::Up, screen});
    Frames(2);
  }
  // A tap on the centre of a screen-space element.
  void Tap(const engine::Component& element) { Tap(element.transform().position()); }
  void Tap(const engine::Transform& element) { Tap(element.position()); }

  // Drags the plane of one slot onto another, as a finger does, and lets the merge settle.
  void Drag(SlotIndex from, SlotIndex to) {
    const engine::Camera* camera = engine::Camera::main();
    const auto screen = [&](SlotIndex slot) { return camera->WorldToScreenPoint(board().GetPositionWithIndex(slot)); };
    const engine::Vec2 start = screen(from);
    const engine::Vec2 end = screen(to);
    engine::InputOf(engine()).Feed({engine::PointerPhase::Down, start});
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      const engine::Vec2 at = engine::Lerp(start, end, static_cast<float>(step) / 4.0f);
      engine::InputOf(engine()).Feed({engine::PointerPhase::Move, at});
      Frames(1);
    }
    engine::InputOf(engine()).Feed({engine::PointerPhase::Up, end});
    Frames(1);
  }

  // The house ads' overlay, once a video plays.
  HouseAdView& Video() {
    HouseAdView* view = engine::FindObjectOfType<HouseAdView>(engine());
    EXPECT_NE(view, nullptr);
    EXPECT_TRUE(view != nullptr && view->IsPlaying()) << "a video plays";
    return *view;
  }
  // Plays the video to its end and closes it.
  void WatchVideo() {
    HouseAdView& view = Video();
    while (view.IsPlaying() && view.SecondsLeft() > 0.0f) Frames(1);
    view.PressButton();
    Frames(2);
  }
  // Skips the video at once.
  void SkipVideo() {
    Video().PressButton();
    Frames(2);
  }

 private:
  engine::test_support::TestFolder folder_;
  fs::path save_ = folder_.Path() / "save";
  fs::path data_ = engine::test_support::ShippedDataFolder();
  std::unique_ptr<engine::Settings> settings_;
  std::unique_ptr<app::GameSession> session_;
};

}  // namespace panels_test
