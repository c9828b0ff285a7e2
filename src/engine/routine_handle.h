#pragma once

#include "engine/handle.h"

namespace engine {

// Names a running routine. Once the routine ends or is stopped the handle goes stale: the
// runner reports it as not running and ignores a stop through it.
using RoutineHandle = Handle<struct RoutineTag>;

}  // namespace engine
