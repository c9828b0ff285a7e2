#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/pool_enums.h"
#include "combat/pool_queue.h"
#include "foundation/singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PoolRegister;

// The registry of pooled objects: the idle objects of every pool, keyed by the pool's key text, and
// the fillers that can make more. Scene code reaches it through PoolExtension.
class PoolManager final : public Singleton<PoolManager> {
 public:
  // An idle object of the pool (the oldest), else a new copy from the first register that may make
  // one, else nullptr. Its active flag is set to IsEnable.
  engine::GameObject* GetPools(PoolEnums::PoolId poolID, bool IsEnable);
  // Puts the object back in the pool (once, however often it is returned) and deactivates it.
  // An object already being destroyed is not kept.
  void SetPools(PoolEnums::PoolId poolID, engine::GameObject& object);
  // Adds a filler unless it is already registered; fillers are asked in registration order.
  void RegisterPoolExtension(PoolRegister& filler);
  void RemovePoolExtension(PoolRegister& filler);
  // Drops the pool's list; with IsDestroy its idle objects are destroyed too (at the end of the frame).
  void RemovePoolKeys(PoolEnums::PoolId poolID, bool IsDestroy);
  // A new copy from the first registered filler that may expand this pool, or nullptr.
  engine::GameObject* InstancePool(PoolEnums::PoolId poolID);
  // Drops from the pool's list the objects that go when owner goes (owner and its descendants) and
  // those already gone; the list itself goes once it is empty. A filler calls it when it is destroyed,
  // so that another filler's objects in a shared pool stay available.
  void RemovePoolObjectsUnder(PoolEnums::PoolId poolID, const engine::Transform& owner);

  // Idle objects the pool holds (entries of destroyed objects included).
  int IdleCount(PoolEnums::PoolId poolID) const;
  // True while the pool has a list, even an empty one.
  bool HasPoolKey(PoolEnums::PoolId poolID) const;
  int RegisterCount() const { return m_Length; }

 private:
  std::map<std::string, PoolQueue, std::less<>> poolSaver;
  std::vector<PoolRegister*> poolRegister;
  int m_Length = 0;  // kept equal to poolRegister's size
};
