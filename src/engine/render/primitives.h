#pragma once

#include <memory>

#include "engine/render/mesh.h"

namespace engine {

/// The built-in meshes. Each fills a box of one metre around its origin, so its scale is its size.
enum class Primitive {
  Cube,
  Sphere,
  Cylinder,  ///< Along y.
  Cone,      ///< Its tip is up.
  Capsule,   ///< Along y; the exception: two metres tall.
  Torus,     ///< Lies flat; a fifth as thick as it is wide.
  Prism,     ///< A triangle drawn out along y, with an edge towards +z.
  Quad,      ///< Upright, seen when looking along +z.
  Plane,     ///< Flat, seen from above.
  Tube,      ///< An open cylinder that starts at the origin and ends at y = 1.
};

std::shared_ptr<Mesh> GetPrimitive(Primitive primitive);

}  // namespace engine
