/*
 * Passes each pool request on to the PoolManager, looked up anew at every call so that no pointer
 * to it is kept here.
 */
#include "combat/pool_extension.h"

#include "combat/pool_manager.h"

// A caller can't tell a missing manager from a pool with nothing to give: both are nullptr.
engine::GameObject* PoolExtension::GetPool(PoolEnums::PoolId poolID, bool IsEnable) {
  PoolManager* manager = PoolManager::InstanceAwake();
  return manager == nullptr ? nullptr : manager->GetPools(poolID, IsEnable);
}

// Without a manager the object is left as it was, still active if it was active.
void PoolExtension::SetPool(PoolEnums::PoolId poolID, engine::GameObject& object) {
  if (PoolManager* manager = PoolManager::InstanceAwake()) manager->SetPools(poolID, object);
}

void PoolExtension::RegisterPoolExtension(PoolRegister& filler) {
  if (PoolManager* manager = PoolManager::InstanceAwake()) manager->RegisterPoolExtension(filler);
}

void PoolExtension::RemoverPoolExtension(PoolRegister& filler) {
  if (PoolManager* manager = PoolManager::InstanceAwake()) manager->RemovePoolExtension(filler);
}

void PoolExtension::RemovePoolKeyExtension(PoolEnums::PoolId poolID, bool IsDestroy) {
  if (PoolManager* manager = PoolManager::InstanceAwake()) manager->RemovePoolKeys(poolID, IsDestroy);
}
