/*
 * Lends out pooled objects and takes them back. GetPools prefers an idle object and turns to the
 * registered fillers only when none is left; SetPools lists the object again and deactivates it.
 * An object in use is in no list, so the manager knows of it again only once it is returned.
 */
#include "combat/pool_manager.h"

#include <algorithm>

#include "combat/pool_register.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"

namespace {

// The walk starts at the transform itself, so the owner counts as under itself.
bool IsUnder(const engine::Transform& transform, const engine::Transform& owner) {
  for (const engine::Transform* t = &transform; t != nullptr; t = t->parent()) {
    if (t == &owner) return true;
  }
  return false;
}

}  // namespace

engine::GameObject* PoolManager::GetPools(PoolEnums::PoolId poolID, bool IsEnable) {
  engine::GameObject* taken = nullptr;
  const auto found = poolSaver.find(PoolEnums::GetPoolKey(poolID));
  if (found != poolSaver.end()) {
    // Entries of objects destroyed while idle are dropped on the way to a live one.
    while (taken == nullptr && !found->second.empty()) {
      // The entry leaves the queue before it is checked, so a dead one is gone for good: with one
      // destroyed and one live entry, the second pass gives the live object.
      taken = engine::Resolve(engine(), found->second.PopFront());
      if (taken != nullptr && taken->isDestroying()) taken = nullptr;
    }
  }
  // A fresh copy is not listed here; it joins the pool when it is first returned.
  if (taken == nullptr) taken = InstancePool(poolID);
  if (taken == nullptr) return nullptr;
  if (taken->activeSelf() != IsEnable) taken->SetActive(IsEnable);
  return taken;
}

void PoolManager::SetPools(PoolEnums::PoolId poolID, engine::GameObject& object) {
  if (object.isDestroying()) return;
  const std::string_view key = PoolEnums::GetPoolKey(poolID);
  auto found = poolSaver.find(key);
  // The first return to a pool creates its list, so a pool needs no set-up beforehand.
  if (found == poolSaver.end()) found = poolSaver.emplace(std::string(key), PoolQueue{}).first;
  if (!found->second.Contains(object.ref())) found->second.PushBack(object.ref());
  // Comes after the listing, so a hook that returns the object again while it is being deactivated
  // finds it listed.
  if (object.activeSelf()) object.SetActive(false);
}

void PoolManager::RegisterPoolExtension(PoolRegister& filler) {
  // The list holds plain pointers, so a filler has to be removed before it is destroyed, as
  // PoolRegister does in OnDestroy.
  if (std::find(poolRegister.begin(), poolRegister.end(), &filler) != poolRegister.end()) return;
  poolRegister.push_back(&filler);
  ++m_Length;
}

void PoolManager::RemovePoolExtension(PoolRegister& filler) {
  const auto found = std::find(poolRegister.begin(), poolRegister.end(), &filler);
  if (found == poolRegister.end()) return;
  poolRegister.erase(found);
  --m_Length;
}

void PoolManager::RemovePoolKeys(PoolEnums::PoolId poolID, bool IsDestroy) {
  const auto found = poolSaver.find(PoolEnums::GetPoolKey(poolID));
  if (found == poolSaver.end()) return;
  if (IsDestroy) {
    for (const engine::ObjectRef ref : found->second) {
      if (engine::GameObject* object = engine::Resolve(engine(), ref)) engine::Destroy(*object);
    }
  }
  // The list goes either way. Without IsDestroy the idle objects live on, but GetPools no longer
  // finds them.
  poolSaver.erase(found);
}

engine::GameObject* PoolManager::InstancePool(PoolEnums::PoolId poolID) {
  // Index loop: making a copy runs its hooks, which may register another filler.
  for (std::size_t i = 0; i < poolRegister.size(); ++i) {
    // A filler that answers nullptr passes the request on to the next one.
    if (engine::GameObject* made = poolRegister[i]->InstancePool(poolID)) return made;
  }
  return nullptr;
}

void PoolManager::RemovePoolObjectsUnder(PoolEnums::PoolId poolID, const engine::Transform& owner) {
  const auto found = poolSaver.find(PoolEnums::GetPoolKey(poolID));
  if (found == poolSaver.end()) return;
  // If two fillers gave a pool 12 and 4 idle objects, removing the first filler's leaves the other
  // 4 in their order.
  found->second.EraseIf([this, &owner](engine::ObjectRef ref) {
    const engine::GameObject* object = engine::Resolve(engine(), ref);
    return object == nullptr || IsUnder(object->transform(), owner);
  });
  if (found->second.empty()) poolSaver.erase(found);
}

int PoolManager::IdleCount(PoolEnums::PoolId poolID) const {
  const auto found = poolSaver.find(PoolEnums::GetPoolKey(poolID));
  return found == poolSaver.end() ? 0 : static_cast<int>(found->second.size());
}

bool PoolManager::HasPoolKey(PoolEnums::PoolId poolID) const {
  return poolSaver.find(PoolEnums::GetPoolKey(poolID)) != poolSaver.end();
}
