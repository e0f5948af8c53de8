#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/property_id.h"

namespace engine {

class Reader;
class Texture;
struct Node;

/// Shader values by name: those of a material, of one renderer, or the global ones. It is a plain value, and
/// refilling or assigning one reuses its memory. A missing value reads as zero.
class PropertyBlock {
 public:
  void SetFloat(PropertyId id, float value) { SetFloats(id, {&value, 1}); }
  void SetInt(PropertyId id, int32_t value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(PropertyId id, Vector4 value) { SetVectors(id, {&value, 1}); }
  void SetVector(PropertyId id, Vector3 value) { SetVector(id, Vector4(value, 0)); }
  void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
  void SetMatrix(PropertyId id, const Matrix4& value) { SetMatrices(id, {&value, 1}); }
  void SetFloats(PropertyId id, std::span<const float> values);
  void SetVectors(PropertyId id, std::span<const Vector4> values);
  void SetMatrices(PropertyId id, std::span<const Matrix4> values);
  /// Null removes the value.
  void SetTexture(PropertyId id, std::shared_ptr<const Texture> texture);

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int32_t GetInt(PropertyId id) const { return static_cast<int32_t>(GetFloat(id)); }
  Vector4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  /// All the numbers of a value of any kind; good until the block changes.
  std::span<const float> GetFloats(PropertyId id) const;
  const Texture* GetTexture(PropertyId id) const;

  bool Has(PropertyId id) const { return Find(id) != nullptr; }
  bool IsEmpty() const { return Entries_.empty(); }
  void Remove(PropertyId id);
  void Clear();

  /// The same for blocks that agree on the values whose names are in the sorted list.
  uint64_t Hash(std::span<const PropertyId> names) const;

  /// In content: a map from names to numbers, lists of numbers, "#rrggbb" colours and paths of textures.
  void Read(const Node& node, Reader& reader);

 private:
  struct Entry {
    PropertyId Id;
    uint32_t First = 0;  ///< Into `Numbers_`.
    uint32_t Count = 0;
    std::shared_ptr<const Texture> Picture;
  };

  const Entry* Find(PropertyId id) const;
  Entry& Make(PropertyId id, size_t count);

  std::vector<Entry> Entries_;
  std::vector<float> Numbers_;
};

}  // namespace engine
