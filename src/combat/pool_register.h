#pragma once

#include <utility>
#include <vector>

#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/prefab.h"

namespace engine {
class GameObject;
}

// Scene data that fills pools: when it is added it makes every entry's copies under its own object
// and hands them to the pools, then offers itself for making more. The scene's PoolManager must
// exist before it; without one it makes nothing and says so in the log.
//
//   registry.AddComponent<PoolManager>();
//   planes.AddComponent<PoolRegister>(std::vector<PoolRegister::PoolData>{
//       {.poolID = PoolEnums::PoolId::Item_1, .poolPrefab = PlanePrefab(1), .quantity = 12, .IsExpand = true},
//   });
class PoolRegister final : public engine::Component {
 public:
  // One kind of object this register fills.
  struct PoolData {
    PoolEnums::PoolId poolID = PoolEnums::PoolId::None;
    engine::Prefab poolPrefab;  // the template copied
    int quantity = 0;           // copies made at start
    bool IsExpand = false;      // may more copies be made when the pool runs dry
  };

  explicit PoolRegister(std::vector<PoolData> data = {}) : poolData(std::move(data)) {}

  // Makes each entry's start copies and returns them to their pools.
  void InstancePool();
  // One more copy for the pool, under this object, when its first entry for the pool may expand;
  // otherwise nullptr. The copy is handed out, not stored.
  engine::GameObject* InstancePool(PoolEnums::PoolId poolID);
  // Drops the lists of all this register's pools without destroying their objects.
  void RemovePoolKey();

  void Awake() override;
  void OnDestroy() override;

  std::vector<PoolData> poolData;
};
