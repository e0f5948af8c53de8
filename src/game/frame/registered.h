#pragma once

#include "engine/scene/world.h"

namespace game {

/// The base of an interface that a lower folder declares and a higher one implements.
template <class Interface>
class Registered {
 public:
  /// None while no implementation is registered, or once that is destroyed; callers then skip their step.
  static engine::Ref<Interface> Find() { return engine::Global<Slot>().Implementation; }
  static void Register(engine::Ref<Interface> implementation) {
    engine::Global<Slot>().Implementation = implementation;
  }

 private:
  struct Slot {
    engine::Ref<Interface> Implementation;
  };
};

}  // namespace game
