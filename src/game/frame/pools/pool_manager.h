#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/frame/pools/object_pool.h"

namespace game {

/// Pools by name, whose idle instances live under this object.
class PoolManager : public engine::Component {
 public:
  static void Describe(engine::Fields<PoolManager>& fields) {
    fields.Add("_PoolList", &PoolManager::PoolList_);
  }

  Ref<Object> Spawn(std::string_view name);
  /// Clears the caller's reference, unless no pool has that name.
  void Despawn(std::string_view name, Ref<Object>& object);
  bool IsSpawned(std::string_view name, Ref<Object> object);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  ObjectPool* FindPool(std::string_view name);

  std::vector<ObjectPool> PoolList_;
  std::map<std::string, size_t, std::less<>> ObjectPools_;  // indices into PoolList_
};

}  // namespace game
