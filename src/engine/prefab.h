#pragma once

#include <functional>

namespace engine {

class Engine;
class GameObject;
class Transform;

// A template for objects: a factory that builds a fresh object (with its children and
// components) under the given parent, or at the root when parent is null.
using Prefab = std::function<GameObject&(Engine& engine, Transform* parent)>;

}  // namespace engine
