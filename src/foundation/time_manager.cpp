/*
 * Start hooks SumTime into the event that Update raises, so time advances there.
 */
#include "foundation/time_manager.h"

#include "engine/time.h"

void TimeManager::Start() { RegisterTimeUpdate<&TimeManager::SumTime>(this); }

void TimeManager::Update() { HandleOnUpdateTime.Raise(); }

void TimeManager::SumTime() { CurrentTime_ += time().deltaTime; }
