#pragma once

#include "combat/pool_enums.h"

namespace engine {
class GameObject;
}
class PoolRegister;

// One-line access to the pools for any scene object. Each call goes to the scene's PoolManager and
// does nothing (taking gives nullptr) when the scene has none.
//
//   engine::GameObject* plane = PoolExtension::GetPool(data.ItemPoolId, true);  // nullptr: nothing to show
//   ...
//   PoolExtension::SetPool(data.ItemPoolId, *plane);  // idle again, inactive
struct PoolExtension {
  // An object of the pool with its active flag set to IsEnable, or nullptr when the pool is dry and
  // may not grow. Spawners take it inactive, place it, then activate it.
  static engine::GameObject* GetPool(PoolEnums::PoolId poolID, bool IsEnable);
  // Returns an object to its pool and deactivates it; returning it twice keeps one entry.
  static void SetPool(PoolEnums::PoolId poolID, engine::GameObject& object);
  // A register offers itself for making more copies of its pools, and takes the offer back
  // ("Remover" removes) when it goes.
  static void RegisterPoolExtension(PoolRegister& filler);
  static void RemoverPoolExtension(PoolRegister& filler);
  // Drops the pool's list, destroying its idle objects when IsDestroy.
  static void RemovePoolKeyExtension(PoolEnums::PoolId poolID, bool IsDestroy);
};
