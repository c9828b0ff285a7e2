// A tampered or damaged save: the text fills the preferences store with values of any kind under
// any key, the game loads the player's progress from it as it does at start, reads the board and
// the timers, and writes every field back as the first saves would.
//
// The input is one value per line, "<kind> <key> <value>", kind i (whole number), f (real) or s
// (text, the rest of the line): "s PlayerCoins 1250.5", "i PlayerLevel 7". Other lines are skipped.

#include <charconv>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/engine_services.h"
#include "engine/memory_preferences.h"
#include "foundation/equipment_enums.h"
#include "foundation/game_config.h"
#include "foundation/mission_enums.h"
#include "foundation/player_data.h"
#include "foundation/tutorial_enums.h"
#include "foundation/utc_time.h"
#include "fuzz_support.h"

namespace {

// Board slots the game reads, with a margin.
constexpr int kColumns = 6;
constexpr int kRows = 6;

void FillStore(engine::Preferences& store, std::string_view text) {
  store.DeleteAll();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t keyEnd = line.find(' ', 2);
    if (line.size() < 3 || line[1] != ' ' || keyEnd == std::string_view::npos) continue;
    const std::string_view key = line.substr(2, keyEnd - 2);
    const std::string_view value = line.substr(keyEnd + 1);
    if (line[0] == 's') {
      store.SetString(key, value);
    } else if (line[0] == 'i') {
      int number = 0;
      if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc()) store.SetInt(key, number);
    } else if (line[0] == 'f') {
      float number = 0.0f;
      // The store refuses NaN, as SQLite could not keep it; a real save never holds one.
      if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc() && number == number) {
        store.SetFloat(key, number);
      }
    }
  }
}

// What the first frames do with the loaded progress.
void UseProgress() {
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) PlayerData::LoadLevelItemStatic(x, y);
  }
  for (int level = 0; level <= GameConfig::TotalItem + 1; ++level) {
    PlayerData::GetNumberBuyItemProfitCoefficient(level);
    PlayerData::GetNumberUpgradeItemProfitCoefficient(level);
  }
  for (int id = 0; id < TutorialEnums::GetSizeTutorial(); ++id) {
    PlayerData::IsTutorialCompleted(static_cast<TutorialEnums::TutorialId>(id));
  }
  for (int id = 0; id < MissionEnums::GetSize(); ++id) {
    PlayerData::GetMissionValue(static_cast<MissionEnums::MissionId>(id));
    PlayerData::GetMissionLevel(static_cast<MissionEnums::MissionId>(id));
  }
  for (int id = 0; id < EquipmentEnums::GetLength(); ++id) {
    PlayerData::GetEquipmentUpgrade(static_cast<EquipmentEnums::AbilityId>(id));
  }
  // The timers count from their stamps to now.
  const engine::UtcTime now = Helper::GetUtcTime();
  for (const std::string* stamp :
       {&PlayerData::LastTimeOnline_, &PlayerData::LastTimeSpinLucky_, &PlayerData::LastTimeWatchAdsForFreeDiamonds_,
        &PlayerData::LastTimeMultiRewardCoins_, &PlayerData::LastTimeDailyQuest_,
        &PlayerData::LastTimeAppearBonusCurrency_, &PlayerData::LastTimeForSpeedUp_, &PlayerData::LastTimeForMoreCash_}) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - Helper::ParseUtcTime(*stamp));
    fuzz::Require(Helper::TryParseUtcTime(Helper::ToUtcTimeString(now - elapsed)).has_value(),
                  "a loaded stamp writes back as a readable time text");
  }
}

void SaveProgress() {
  PlayerData::SaveCoins();
  PlayerData::SaveCoca();
  PlayerData::SaveDiamonds();
  PlayerData::SaveLevel();
  PlayerData::SaveExp();
  PlayerData::SaveUnlockItemLevel();
  PlayerData::SaveLevelRound();
  PlayerData::SaveHighLevelRound();
  PlayerData::SaveTotalTimeSpeedUp();
  PlayerData::SaveTotalTimeMoreCash();
  PlayerData::SaveTotalTimeMultiRewardCoins();
  PlayerData::SaveNumberTurnSpin();
  PlayerData::SaveLastTimeOnline();
  PlayerData::SaveDefaultLanguage();
}

engine::EngineServices Services(engine::MemoryPreferences*& store) {
  engine::EngineServices services;
  auto preferences = std::make_unique<engine::MemoryPreferences>();
  store = preferences.get();
  services.preferences = std::move(preferences);
  return services;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::MemoryPreferences* store = nullptr;
  static engine::Engine engine((fuzz::SilenceLog(), Services(store)));
  FillStore(*store, fuzz::AsText(data, size));
  PlayerData::Load();
  UseProgress();
  SaveProgress();
  // What was saved loads again.
  PlayerData::Load();
  return 0;
}
