#pragma once

#include "game/frame/prelude.h"

namespace game::SceneObjectUtils {

/// The children go at the end of the frame.
inline void DestroyChildren(const Object& object) {
  for (Object* child : object.Children()) child->Destroy();
}

/// Calls `action(Object&)` for the object and all below it, pre-order.
template <class Action>
void ActionChildren(Object& object, Action action) {
  object.Walk(action);
}

}  // namespace game::SceneObjectUtils
