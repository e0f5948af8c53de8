// What nearly every file of the game needs: components, and the engine's maths without its namespace.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace game {

using engine::Color;
using engine::Matrix4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

using engine::Object;
using engine::Ref;

namespace Axis = engine::Axis;
namespace Log = engine::Log;
namespace Time = engine::Time;

}  // namespace game
