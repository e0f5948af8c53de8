/*
 * Fills a pool with idle instances of one template and hands them out by marking list entries as
 * used. An entry stays in the list until OnDelete, so an object that was taken must be released
 * before it can be handed out again. Hooks run by creating or switching an object may call back
 * into the pool, which decides the order of several steps.
 */
#include "game/frame/pools/object_pool.h"

#include <algorithm>

#include "game/frame/util/transform_extension.h"

namespace game {
namespace {

/// The templates of which instances are being made, outermost first. Their create hooks may fill more pools.
struct TemplatesInTheMaking {
  std::vector<const engine::Template*> Stack;
};

}  // namespace

void ObjectPool::Describe(engine::Fields<ObjectPool>& fields) {
  fields.Add("_PoolObject", &ObjectPool::PoolObject_);
  fields.Add("_MaxInstanceNum", &ObjectPool::MaxInstanceNum_).Range(0, 10000);
  fields.Add("_InstantiateOnLimit", &ObjectPool::InstantiateOnLimit_);
  fields.Add("_ObjectName", &ObjectPool::ObjectName_);
}

void ObjectPool::Create(Object& parent) {
  Parent_ = parent;
  if (!PoolObject_ || ObjectName_.empty()) return;
  auto& in_the_making = engine::Global<TemplatesInTheMaking>().Stack;
  // Making an instance can run Create for a pool inside the same template, which would recurse
  // without end. Finding the template already on the stack stops that.
  if (std::ranges::count(in_the_making, PoolObject_.get()) > 0) {
    return engine::ContentError(PoolObject_->Root().Where(), "the template contains a pool of itself");
  }
  in_the_making.push_back(PoolObject_.get());
  for (int32_t i = 0; i < MaxInstanceNum_; ++i) MakeInstance(false);
  in_the_making.pop_back();
}

Ref<Object> ObjectPool::MakeInstance(bool is_using) {
  Object& instance = PoolObject_->Instantiate(Parent_.Get());
  instance.SetActive(is_using);
  // Numbered from 1: with three entries in the list, the next instance gets the suffix 4.
  instance.SetName(ObjectName_ + std::to_string(PoolInstanceList_.size() + 1));
  PoolInstanceList_.push_back({instance, is_using});
  return instance;
}

Ref<Object> ObjectPool::GetInstance() {
  for (PoolInstance& entry : PoolInstanceList_) {
    // A copy, since hooks run by SetActive may grow the list and leave `entry` dangling. For the
    // same reason the entry is marked as used first: a nested request then gets another object.
    const Ref<Object> instance = entry.Instance;
    if (entry.IsUsing || !instance) continue;
    entry.IsUsing = true;
    instance->SetActive(true);
    return instance;
  }
  // Growth adds a lasting entry, so the maximum only sets how many instances are made up front.
  if (InstantiateOnLimit_ && PoolObject_) return MakeInstance(true);
  Log::Warning("{0}：インスタンスの使用上限に達しているため取得できません", ObjectName_);
  return nullptr;
}

ObjectPool::PoolInstance* ObjectPool::FindEntry(Ref<Object> object) {
  // Null is answered without a warning. A pointer that is returned holds only until the list
  // grows.
  if (!object) return nullptr;
  const auto entry = std::ranges::find(PoolInstanceList_, object, &PoolInstance::Instance);
  if (entry != PoolInstanceList_.end()) return &*entry;
  Log::Warning("{0}:指定したオブジェクトはプール内に存在しません", object->Name());
  return nullptr;
}

void ObjectPool::ReleaseInstance(Ref<Object> object) {
  // The object counts as used until it is inactive, so its own hooks cannot be handed it.
  if (!FindEntry(object)) return;
  TransformExtension::Reset(*object);
  object->SetParent(Parent_.Get());
  object->SetActive(false);
  // Looked up again: the object's hooks may have grown the list.
  if (PoolInstance* const entry = FindEntry(object)) entry->IsUsing = false;
}

bool ObjectPool::IsUsingInstance(Ref<Object> object) {
  const PoolInstance* const entry = FindEntry(object);
  return entry && entry->IsUsing;
}

void ObjectPool::OnDelete() {
  Parent_ = nullptr;
  PoolObject_ = nullptr;
  PoolInstanceList_.clear();
}

}  // namespace game
