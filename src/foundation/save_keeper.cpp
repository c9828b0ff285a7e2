#include "foundation/save_keeper.h"

#include "engine/engine.h"
#include "engine/preferences.h"
#include "foundation/player_data.h"

void SaveKeeper::Tick(float realSeconds) {
  engine::Preferences& store = engine::Engine::Get().preferences();
  store.RetryPendingWrites();
  sinceFlush_ += realSeconds;
  if (sinceFlush_ < FlushInterval) return;
  sinceFlush_ = 0.0f;
  PlayerData::FlushBalances();
}

void SaveKeeper::Quit(engine::Engine& engine) {
  engine.NotifyApplicationPause(true);
  PlayerData::FlushBalances();
  engine.preferences().RetryPendingWrites();
}
