#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/aligned_vector.h"
#include "engine/core/math.h"

// The plain data of an imported model. All of it is left-handed: the file's x axis is mirrored, so
// a model still faces +z. An index of -1 means "none"; every other index has been checked.

namespace engine {

/// A run of triangles drawn with one material.
struct SubMesh {
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
  int32_t Material = -1;  ///< Into `Model::Materials`.
};

/// A named deformation: offsets that are scaled by a weight (0..1) and added to the vertices.
struct MorphTarget {
  std::string Name;
  std::vector<Vector3> Positions;  ///< One per vertex.
  std::vector<Vector3> Normals;    ///< One per vertex, or empty.
  float DefaultWeight = 0;
};

/// Indexed triangles. Front faces wind clockwise, so `Cross(b - a, c - a)` points outwards.
/// Each attribute has one entry per vertex or is empty; an imported mesh always has normals.
struct MeshData {
  std::string Name;
  std::vector<Vector3> Positions;
  std::vector<Vector3> Normals;
  std::vector<Vector2> Uvs;                     ///< v = 0 is the image's top row.
  std::vector<Vector4> Colors;                  ///< Linear RGBA.
  std::vector<std::array<uint16_t, 4>> Joints;  ///< Into the skin's `Joints`.
  std::vector<Vector4> Weights;                 ///< Sum to 1.
  std::vector<uint32_t> Indices;
  std::vector<SubMesh> SubMeshes;
  std::vector<MorphTarget> MorphTargets;
};

/// Eight-bit RGBA pixels, top row first, with no gap between rows.
struct ImageData {
  std::string Name;
  int32_t Width = 0;
  int32_t Height = 0;
  AlignedVector<uint8_t> Pixels;  ///< Aligned, for the vector code that writes movie frames here.
};

/// How a material samples one of the model's images.
struct ModelTexture {
  int32_t Image = -1;
  bool Repeats = true;
  bool Smooth = true;  ///< False asks for nearest-pixel sampling.
};

struct ModelMaterial {
  enum class Blending { Opaque, Mask, Blend };

  std::string Name;
  Vector4 BaseColor{1, 1, 1, 1};  ///< Linear RGBA.
  ModelTexture BaseTexture;       ///< sRGB.
  Vector3 Emission{0, 0, 0};      ///< Linear RGB.
  ModelTexture EmissionTexture;   ///< sRGB.
  float Metallic = 1;
  float Roughness = 1;
  Blending AlphaMode = Blending::Opaque;
  float AlphaCutoff = 0.5f;
  bool DoubleSided = false;
  bool Unlit = false;
};

/// A vertex goes to the world by the weighted sum of `world(Joints[i]) * InverseBindMatrices[i]`.
struct ModelSkin {
  std::vector<int32_t> Joints;  ///< Into `Model::Nodes`.
  std::vector<Matrix4> InverseBindMatrices;
};

struct ModelNode {
  std::string Name;     ///< Never empty, free of '/', and unique among its siblings.
  int32_t Parent = -1;  ///< Always an earlier node.
  Vector3 Position{0, 0, 0};
  Quaternion Rotation{1, 0, 0, 0};
  Vector3 Scale{1, 1, 1};
  int32_t Mesh = -1;
  int32_t Skin = -1;  ///< When set, the mesh has joints and weights that fit the skin.
};

/// The keys of one property of one node.
struct ModelChannel {
  enum class Property { Position, Rotation, Scale, MorphWeights };
  enum class Interpolation { Step, Linear, Cubic };

  int32_t Node = 0;
  Property Target = Property::Position;
  Interpolation Mode = Interpolation::Linear;
  uint32_t Width = 3;        ///< Floats in a value: 3, 4 (x, y, z, w) or the morph target count.
  std::vector<float> Times;  ///< Seconds, ascending, never empty.
  /// One value per key; for `Cubic` three: in tangent, value, out tangent.
  std::vector<float> Values;
};

struct ModelAnimation {
  std::string Name;
  float Duration = 0;  ///< Seconds.
  std::vector<ModelChannel> Channels;
};

/// Everything that one glTF file holds.
struct Model {
  /// The file's default scene in pre-order. Placing the model puts them under one new object.
  std::vector<ModelNode> Nodes;
  std::vector<std::shared_ptr<const MeshData>> Meshes;
  std::vector<ModelSkin> Skins;
  std::vector<ModelMaterial> Materials;
  std::vector<std::shared_ptr<const ImageData>> Images;
  std::vector<ModelAnimation> Animations;
};

}  // namespace engine
