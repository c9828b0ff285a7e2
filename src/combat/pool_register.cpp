/*
 * Fills pools from scene data and makes further copies on demand. Awake stocks the pools first and
 * then registers with the manager, which calls back into InstancePool(poolID) when a pool runs
 * dry. All copies are made under this object, and OnDestroy relies on that to find its own.
 */
#include "combat/pool_register.h"

#include <algorithm>

#include "combat/pool_extension.h"
#include "combat/pool_manager.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"

void PoolRegister::Awake() {
  if (PoolManager::InstanceAwake() == nullptr) {
    // Copies made now would stay active and in no pool.
    engine::LogWarning("{0} > {1}(), log: {2}", gameObject().name(), "Awake", "no PoolManager, nothing is pooled");
    // Leaves before registering as well, so this register is never asked for copies later.
    return;
  }
  InstancePool();
  PoolExtension::RegisterPoolExtension(*this);
}

void PoolRegister::OnDestroy() {
  // Withdrawn first, so that no request for a copy reaches a register on its way out.
  PoolExtension::RemoverPoolExtension(*this);
  // Only this register's own idle objects go with it: a pool it shares keeps the others'.
  PoolManager* manager = PoolManager::InstanceAwake();
  if (manager == nullptr) return;
  for (const PoolData& data : poolData) manager->RemovePoolObjectsUnder(data.poolID, transform());
}

void PoolRegister::InstancePool() {
  for (const PoolData& data : poolData) {
    if (!data.poolPrefab) continue;
    for (int i = 0; i < data.quantity; ++i) {
      // Returning a new copy is what lists and deactivates it.
      PoolExtension::SetPool(data.poolID, engine::Instantiate(engine(), data.poolPrefab, &transform()));
    }
  }
}

engine::GameObject* PoolRegister::InstancePool(PoolEnums::PoolId poolID) {
  // Only the first entry for the pool decides: if it may not expand, a later one that may is not
  // considered.
  const auto entry =
      std::find_if(poolData.begin(), poolData.end(), [poolID](const PoolData& data) { return data.poolID == poolID; });
  if (entry == poolData.end() || !entry->IsExpand || !entry->poolPrefab) return nullptr;
  return &engine::Instantiate(engine(), entry->poolPrefab, &transform());
}

// The idle copies stay under this object, out of the pools' reach until something returns them
// again.
void PoolRegister::RemovePoolKey() {
  for (const PoolData& data : poolData) PoolExtension::RemovePoolKeyExtension(data.poolID, false);
}
