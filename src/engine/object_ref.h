#pragma once

#include "engine/handle.h"

namespace engine {

// A weak reference to a scene object; it resolves to nothing once the object is destroyed.
using ObjectRef = Handle<struct ObjectTag>;

}  // namespace engine
