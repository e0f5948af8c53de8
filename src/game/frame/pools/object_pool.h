#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "game/frame/prelude.h"

namespace game {

/// Instances of one template, made once and then handed out and taken back.
class ObjectPool {
 public:
  static void Describe(engine::Fields<ObjectPool>& fields);

  const std::string& ObjectName() const { return ObjectName_; }

  /// Makes the instances, idle under `parent`.
  void Create(Object& parent);
  /// An active instance; none when all are in use and the pool may not grow.
  Ref<Object> GetInstance();
  void ReleaseInstance(Ref<Object> object);
  bool IsUsingInstance(Ref<Object> object);
  /// Forgets the instances without destroying them.
  void OnDelete();

 private:
  struct PoolInstance {
    Ref<Object> Instance;
    bool IsUsing;
  };

  Ref<Object> MakeInstance(bool is_using);
  /// Warns about an object that is not from this pool.
  PoolInstance* FindEntry(Ref<Object> object);

  std::shared_ptr<engine::Template> PoolObject_;
  int32_t MaxInstanceNum_ = 0;
  bool InstantiateOnLimit_ = false;
  std::string ObjectName_;
  Ref<Object> Parent_;
  std::vector<PoolInstance> PoolInstanceList_;
};

}  // namespace game
