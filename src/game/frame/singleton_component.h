#pragma once

#include "game/frame/prelude.h"

namespace game {

/// The base of the service objects: one registered instance of each type in the world.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  /// With none registered it searches the objects tagged "SingletonObject", and warns when that finds none.
  static Ref<T> Instance() {
    Ref<T>& instance = SingletonInstance();
    if (instance) return instance;
    for (const Ref<Object>& object : engine::World::Current().FindWithTag("SingletonObject")) {
      if ((instance = object->GetComponent<T>())) return instance;
    }
    Log::Warning("{0} is not found", engine::TypeName<T>());
    return nullptr;
  }

  /// Never searches and never logs.
  static bool IsExists() { return static_cast<bool>(SingletonInstance()); }

 protected:
  /// An override calls this first.
  void OnCreate() override { CheckInstance(); }

  /// Registers this component, or destroys it when another one is registered.
  bool CheckInstance() {
    Ref<T>& instance = SingletonInstance();
    if (!instance) instance = static_cast<T*>(this);
    if (instance == this) return true;
    Destroy();
    return false;
  }

 private:
  struct Slot {
    Ref<T> Registered;
  };

  static Ref<T>& SingletonInstance() { return engine::Global<Slot>().Registered; }
};

}  // namespace game
