/*
 * Pays each registered plane from a routine of its own, tracked in two parallel lists so that it
 * can be stopped by plane. The lists hold plain pointers and the routine reads the plane after
 * every wait, so a plane must be unregistered before it is destroyed.
 */
#include "combat/game_idle_action.h"

#include <algorithm>

#include "combat/idle.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "ui/sound_manager_extension.h"

namespace {
constexpr float LongestFirstDelay = 1.0f;  // s
constexpr float IdleTalkChance = 0.25f;    // of a lap, the plane says something too
}  // namespace

void GameIdleAction::RegisterIdle(IIdle& idle, float time) {
  if (std::find(idle_object.begin(), idle_object.end(), &idle) != idle_object.end()) return;
  idle_object.push_back(&idle);
  handle_idle_enumerator.push_back(StartRoutine(Laps(idle, time)));
}

void GameIdleAction::UnRegisterIdle(IIdle& idle) {
  const auto found = std::find(idle_object.begin(), idle_object.end(), &idle);
  if (found == idle_object.end()) return;
  const auto index = found - idle_object.begin();
  // Stopped while its handle is still at hand; both lists then lose the same index, which keeps
  // them aligned.
  StopRoutine(handle_idle_enumerator[static_cast<std::size_t>(index)]);
  idle_object.erase(found);
  handle_idle_enumerator.erase(handle_idle_enumerator.begin() + index);
}

engine::Routine GameIdleAction::Laps(IIdle& idle, float time) {
  co_await engine::WaitSeconds{random().Range(0.0f, LongestFirstDelay)};
  while (!idle.IsStop()) {
    co_await engine::WaitSeconds{time};
    // The plane may have stopped during the wait, and an unfinished lap must not pay.
    if (idle.IsStop()) break;
    idle.EarnCoins();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnItem);
    if (random().Value() < IdleTalkChance)
      SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
  }
}
