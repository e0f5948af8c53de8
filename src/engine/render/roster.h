#pragma once

#include <span>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// The world's components of one kind that take part in drawing, in the order in which they joined.
/// Each leaves in a hook of its own, so the pointers are always good.
template <class T>
class Roster {
 public:
  static void Join(T& member) { Global<Roster>().Members_.push_back(&member); }
  static void Leave(T& member) { std::erase(Global<Roster>().Members_, &member); }
  static std::span<T* const> All() { return Global<Roster>().Members_; }

 private:
  std::vector<T*> Members_;
};

}  // namespace engine
