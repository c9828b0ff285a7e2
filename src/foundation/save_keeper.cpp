/*
 * Flushes balances and retries held writes, on a timer during play and once more on quitting.
 */
#include "foundation/save_keeper.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/preferences.h"
#include "foundation/player_data.h"

void SaveKeeper::Tick(float realSeconds) {
  engine::Preferences& store = engine::PreferencesOf(engine::LiveEngine());
  store.RetryPendingWrites();
  sinceFlush_ += realSeconds;
  if (sinceFlush_ < FlushInterval) return;
  sinceFlush_ = 0.0f;
  PlayerData::FlushBalances();
}

void SaveKeeper::Quit(engine::Engine& engine) {
  // Comes first, so that balance changes and saves made by its listeners are still covered by the
  // calls below.
  engine::NotifyApplicationPause(engine, true);
  PlayerData::FlushBalances();
  engine::PreferencesOf(engine).RetryPendingWrites();
}
