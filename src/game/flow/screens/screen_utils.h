#pragma once

#include <string>

#include "game/frame/prelude.h"

namespace game {

/// Shows or hides an object, if there is one.
inline void SetShown(const Ref<Object>& object, bool is_shown) {
  if (object) object->SetActive(is_shown);
}

/// Shows or hides a component's object, if there is one.
inline void SetShown(const Ref<engine::Component>& component, bool is_shown) {
  if (component) component->Owner().SetActive(is_shown);
}

/// Lets the beam hit a button's collider, or pass through it.
inline void SetPointable(const Ref<engine::Component>& collider, bool is_pointable) {
  if (collider) collider->SetEnabled(is_pointable);
}

/// The name of the bundle that holds a picture: bundles are named in lower case.
inline std::string BundleName(std::string name) {
  for (char& letter : name) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return name;
}

}  // namespace game
