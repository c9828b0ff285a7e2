#include "combat/bullets_manager.h"

#include "combat/bullets.h"
#include "engine/routine.h"

namespace {
// The runner counts a wait down by whole frame times, so a wait of the full step would take two
// 60 Hz frames (1/60 s is a hair short of 0.0167 s); a frame within a tenth of a step counts as one.
constexpr float StepWait = BulletsManager::StepSeconds * 0.9f;
}  // namespace

void BulletsManager::OnEnable() {
  if (!IsInstance()) return;
  Init();
}

void BulletsManager::OnDestroy() {
  IsUpdate = false;
  StopRoutine(handle_Update);
  Singleton::OnDestroy();
}

void BulletsManager::Init() {
  StopRoutine(handle_Update);
  IsUpdate = true;
  handle_Update = StartRoutine(Steps());
}

void BulletsManager::Register(IBullets& bullet) {
  iBullets.Add(&bullet);
  size_bullets = iBullets.Count();
}

void BulletsManager::UnRegister(IBullets& bullet) {
  iBullets.Remove(&bullet);
  size_bullets = iBullets.Count();
}

engine::Routine BulletsManager::Steps() {
  while (IsUpdate) {
    Step();
    co_await engine::WaitSeconds{StepWait};
  }
}

void BulletsManager::Step() {
  iBullets.ForEach([](IBullets& bullet) {
    bullet.IUpdate();
    bullet.IRenderer();
  });
}
