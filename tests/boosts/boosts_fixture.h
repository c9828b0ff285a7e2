#pragma once
// The boosts as the game scene sets them up, over the dialogs, the HUD and the board
// (dialog_fixture.h), with the earnings, an ads facade that only records (a test finishes its videos)
// and the fake clock of the board's engine; plus helpers that move that clock and play the game on.

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "support/data_folder.h"
#include "boosts/boosts_setup.h"
#include "combat/earning_manager.h"
#include "engine/clock.h"
#include "engine/data_files.h"
#include "engine/recording_ads.h"
#include "foundation/player_data.h"
#include "foundation/scene_setup.h"
#include "foundation/utc_time.h"
#include "services/ad_manager.h"
#include "ui/dialog_fixture.h"

namespace boosts_test {

// A boost's time restored at start: a former run saved `saved` seconds left at a stamp `stampAge`
// seconds before now (negative: after now, as with a clock set back since), and `left` remain.
struct RestoreCase {
  const char* name;
  int saved;
  double stampAge;
  int left;
};

inline void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

// Clears the ads' two events around a test, as no AdManager outlives its scene.
struct ClearedAdEvents {
  ClearedAdEvents() { Clear(); }
  ~ClearedAdEvents() { Clear(); }
  static void Clear() {
    AdManager::OnCompleteRewardedAd.Clear();
    AdManager::OnSkipRewardedAd.Clear();
  }
};

// The tables the boosts' set-up keeps, made before the scene and gone after it.
struct BoostsKeep {
  SceneKeep boostTables_;
};

class BoostsOverBoard : private ClearedAdEvents, private BoostsKeep, public dialog_test::DialogsOverBoard {
 protected:
  // beforeBoosts runs after the save was loaded and before the boosts are built: a test puts the
  // state of a former run there.
  explicit BoostsOverBoard(const std::function<void()>& beforeBoosts = {}) {
    engine::GameObject& managers = engine::CreateObject(scene.engine, "Boost Test Managers");
    managers.AddComponent<AdManager>();
    managers.AddComponent<EarningManager>();
    if (beforeBoosts) beforeBoosts();
    const engine::DataFiles data(engine::test_support::ShippedDataFolder());
    SceneSetup setup(scene.engine, data, {.headless = true}, boostTables_, managers);
    SetUpBoosts(setup);
    scene.PlayFrames(1);
  }

  engine::RecordingAds& ads() { return static_cast<engine::RecordingAds&>(engine::AdsOf(scene.engine)); }
  engine::FakeClock& clock() { return static_cast<engine::FakeClock&>(engine::ClockOf(scene.engine)); }

  // The clock moves by seconds (backwards too), then a little over a second of game time passes,
  // in which every once-a-second count runs.
  void Wait(double seconds) {
    clock().AdvanceSeconds(seconds);
    PlaySeconds(1.05f);
  }
  // The UTC stamp text of `seconds` from now.
  std::string Stamp(double seconds) {
    return Helper::ToUtcTimeString(clock().UtcNow() +
                                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                       std::chrono::duration<double>(seconds)));
  }
  // A tap on the centre of an element of a dialog, then the frames its effects take.
  void TapElement(const engine::Transform& element) { TapAndSettle(element.position()); }
  // The last alert shown, "" without one.
  std::string LastAlert() const { return messages->shown.empty() ? std::string() : messages->shown.back(); }
};

}  // namespace boosts_test
