#pragma once

#include "engine/handle.h"

namespace engine {

// Names a running tween. Once the tween ends, is killed or its object is destroyed the handle goes
// stale: the tween system reports it as inactive and ignores operations through it.
using TweenHandle = Handle<struct TweenTag>;

}  // namespace engine
