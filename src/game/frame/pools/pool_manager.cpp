/*
 * Maps names to pools and passes each request on to the pool named. An unknown name brings a
 * warning, and then null, false or no action.
 */
#include "game/frame/pools/pool_manager.h"

namespace game {

void PoolManager::OnCreate() {
  for (size_t i = 0; i < PoolList_.size(); ++i) {
    ObjectPool& pool = PoolList_[i];
    // The first pool with a name wins; a later duplicate is neither filled nor reachable.
    if (ObjectPools_.emplace(pool.ObjectName(), i).second) {
      pool.Create(Owner());
    } else {
      Log::Warning("{0}:オブジェクト名が重複しているためプールを作成できません", pool.ObjectName());
    }
  }
}

// The instances' own destroy hooks come after this one, and must not be handed anything.
void PoolManager::OnDestroy() {
  for (ObjectPool& pool : PoolList_) pool.OnDelete();
  ObjectPools_.clear();
}

ObjectPool* PoolManager::FindPool(std::string_view name) {
  const auto found = ObjectPools_.find(name);
  if (found != ObjectPools_.end()) return &PoolList_[found->second];
  Log::Warning("{0}:指定したオブジェクト名のプールは存在しません", name);
  return nullptr;
}

Ref<Object> PoolManager::Spawn(std::string_view name) {
  ObjectPool* const pool = FindPool(name);
  return pool ? pool->GetInstance() : nullptr;
}

void PoolManager::Despawn(std::string_view name, Ref<Object>& object) {
  // The caller's reference is cleared before the release starts, even for an object that this pool
  // does not know.
  if (ObjectPool* const pool = FindPool(name)) pool->ReleaseInstance(std::exchange(object, nullptr));
}

bool PoolManager::IsSpawned(std::string_view name, Ref<Object> object) {
  ObjectPool* const pool = FindPool(name);
  return pool && pool->IsUsingInstance(object);
}

}  // namespace game
