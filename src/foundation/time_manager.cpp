#include "foundation/time_manager.h"

#include "engine/engine.h"

void TimeManager::Start() { RegisterTimeUpdate<&TimeManager::SumTime>(this); }

void TimeManager::Update() { HandleOnUpdateTime.Raise(); }

void TimeManager::SumTime() { CurrentTime_ += engine().time().deltaTime; }
