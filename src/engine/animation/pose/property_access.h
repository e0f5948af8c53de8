#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

/// Reads and writes one property that is no part of a transform. Both do nothing once its owner is gone.
struct PropertyAccess {
  std::function<Vector4()> Get;
  std::function<void(Vector4)> Set;
};

/// For an active flag, a morph target, a material value or a component's field. None when `object` has no
/// such thing.
std::optional<PropertyAccess> FindProperty(Object& object, const ClipTrack& track);

/// The object at `path` below `root`, or else the first there that bears the path's last name.
Object* FindAnimated(Object& root, std::string_view path);

}  // namespace engine
