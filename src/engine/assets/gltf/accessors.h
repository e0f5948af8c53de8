#pragma once

#include <tiny_gltf.h>

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/model.h"

// The steps of the glTF import. They trust nothing in the file, and throw `Broken` at a fault.

namespace engine::gltf {

struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// `items[index]`, for an index that came from the file.
template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view kind) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) {
    throw Broken(std::string(kind) + " " + std::to_string(index) + " does not exist");
  }
  return items[index];
}

std::span<const uint8_t> ReadView(const tinygltf::Model& file, int view);

/// The numbers in each element of an accessor.
size_t WidthOf(const tinygltf::Model& file, int accessor);
/// An accessor's numbers, all finite; normalised integers arrive as 0..1 or -1..1.
std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, size_t width);
std::vector<uint32_t> ReadIntegers(const tinygltf::Model& file, int accessor, size_t width);

// From the file's right-handed space to ours.
inline Vector3 Mirrored(const Vector3& v) { return {-v.x, v.y, v.z}; }
inline Quaternion Mirrored(const Quaternion& q) { return Quaternion(q.w, q.x, -q.y, -q.z); }
inline Matrix4 Mirrored(Matrix4 m) {
  for (int i = 1; i < 4; ++i) {
    m[0][i] = -m[0][i];
    m[i][0] = -m[i][0];
  }
  return m;
}

}  // namespace engine::gltf
