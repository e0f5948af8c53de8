/*
 * Joins the triangle primitives of a glTF mesh into one set of vertex arrays and one index list,
 * with a submesh for each primitive kept. ReadMesh names the morph targets first, then sends each
 * primitive to AppendPrimitive, which reads the triangles, settles which file vertex each new
 * vertex copies, and adds the attributes one after another through Vertices::Append. Positions and
 * normals are mirrored, and the winding is reversed to match. After each primitive an attribute
 * array is either empty or has one entry per vertex, and later steps index by that.
 */
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

template <class V>
std::vector<V> ReadVectors(const tinygltf::Model& file, int accessor) {
  constexpr size_t width = sizeof(V) / sizeof(float);
  const std::vector<float> numbers = ReadFloats(file, accessor, width);
  std::vector<V> vectors(numbers.size() / width);
  // The flat list is dealt out by component: with width 3, number 7 becomes component 1 of vector
  // 2.
  for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][i % width] = numbers[i];
  return vectors;
}

std::vector<Vector3> ReadMirrored(const tinygltf::Model& file, int accessor) {
  auto vectors = ReadVectors<Vector3>(file, accessor);
  for (Vector3& vector : vectors) vector = Mirrored(vector);
  return vectors;
}

std::vector<Vector4> ReadColors(const tinygltf::Model& file, int accessor) {
  if (WidthOf(file, accessor) == 4) return ReadVectors<Vector4>(file, accessor);
  std::vector<Vector4> colors;
  for (const Vector3& rgb : ReadVectors<Vector3>(file, accessor)) colors.emplace_back(rgb, 1.0f);
  return colors;
}

std::vector<std::array<uint16_t, 4>> ReadJoints(const tinygltf::Model& file, int accessor) {
  const std::vector<uint32_t> numbers = ReadIntegers(file, accessor, 4);
  std::vector<std::array<uint16_t, 4>> joints(numbers.size() / 4);
  for (size_t i = 0; i < numbers.size(); ++i) joints[i / 4][i % 4] = static_cast<uint16_t>(numbers[i]);
  return joints;
}

// Scales the weights to sum to 1, so (1, 1, 0, 0) becomes (0.5, 0.5, 0, 0). Weights that sum to 0
// cannot be scaled, so such a vertex hangs wholly on its first joint.
std::vector<Vector4> ReadWeights(const tinygltf::Model& file, int accessor) {
  auto weights = ReadVectors<Vector4>(file, accessor);
  for (Vector4& weight : weights) {
    const float sum = weight.x + weight.y + weight.z + weight.w;
    weight = sum > 0 ? weight / sum : Vector4(1, 0, 0, 0);
  }
  return weights;
}

/// One primitive's vertices, in the order in which they join the mesh.
struct Vertices {
  const tinygltf::Model& File;
  size_t Start;                 ///< How many the mesh had before.
  size_t Count;                 ///< How many the file holds.
  std::vector<uint32_t> Order;  ///< The file's vertex for each new one.

  /// Keeps `all` in step with the mesh's vertices, or empty while no primitive has the attribute.
  template <class T>
  void Append(std::vector<T>& all, const Attributes& attributes, const char* name,
              std::vector<T> (*read)(const tinygltf::Model&, int), const T& absent = {}) const {
    const auto found = attributes.find(name);
    if (found == attributes.end()) {
      // An empty array may stay empty, but one that an earlier primitive began must grow by this
      // primitive's vertices too.
      if (!all.empty()) all.resize(Start + Order.size(), absent);
      return;
    }
    const std::vector<T> values = read(File, found->second);
    // The lengths must agree because Order holds numbers below Count, and they index the values
    // unchecked.
    if (values.size() != Count) throw Broken(std::string(name) + " and POSITION differ in length");
    // Fills in for earlier primitives that lacked the attribute: after 100 vertices without
    // colours, the first coloured primitive starts by adding 100 whites.
    all.resize(Start, absent);
    for (const uint32_t vertex : Order) all.push_back(values[vertex]);
  }
};

std::vector<uint32_t> Counting(size_t count) {
  std::vector<uint32_t> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

/// Three corners for each triangle, wound the other way round because of the mirroring.
std::vector<uint32_t> ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                    size_t vertex_count) {
  const auto indices =
      primitive.indices < 0 ? Counting(vertex_count) : ReadIntegers(file, primitive.indices, 1);
  if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertex_count; })) {
    throw Broken("a triangle names a vertex that does not exist");
  }
  std::vector<uint32_t> corners;
  const size_t step = primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1;
  // Comparing i + 2, rather than subtracting 2 from the size, keeps a list of fewer than three
  // indices from wrapping round. A tail too short for a triangle is dropped.
  for (size_t i = 0; i + 2 < indices.size(); i += step) {
    // Every second triangle of a strip is already turned, so its last two corners swap back.
    // Indices 0 1 2 3 give (0, 2, 1) and (1, 2, 3) as a strip, but (0, 2, 1) and (0, 3, 2) as a
    // fan, which keeps its first corner.
    const size_t first = primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i;
    const size_t odd = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
    corners.insert(corners.end(), {indices[first], indices[i + 2 - odd], indices[i + 1 + odd]});
  }
  return corners;
}

// Needs unshared vertices in corner order, so that each three positions from `start` are one
// triangle. A triangle without area gets (0, 1, 0) instead of a division by 0.
void AppendFlatNormals(MeshData& mesh, size_t start) {
  // Append may have padded the normals for this primitive, and that padding has to go before the
  // real ones are added.
  mesh.Normals.resize(start);
  for (size_t i = start; i < mesh.Positions.size(); i += 3) {
    const Vector3* corner = &mesh.Positions[i];
    const Vector3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
    const float length = Length(normal);
    mesh.Normals.insert(mesh.Normals.end(), 3, length > 0 ? normal / length : Vector3(0, 1, 0));
  }
}

void AppendMorphTargets(MeshData& mesh, const tinygltf::Primitive& primitive, const Vertices& vertices) {
  const Attributes none;
  for (size_t i = 0; i < mesh.MorphTargets.size(); ++i) {
    MorphTarget& target = mesh.MorphTargets[i];
    // A primitive with fewer targets than the mesh gets an empty attribute list, so that Append
    // pads the target.
    const Attributes& attributes = i < primitive.targets.size() ? primitive.targets[i] : none;
    vertices.Append(target.Positions, attributes, "POSITION", ReadMirrored);
    vertices.Append(target.Normals, attributes, "NORMAL", ReadMirrored);
    // Append leaves an untouched array empty, but a target's positions must match the vertices in
    // number even when no primitive gives any.
    target.Positions.resize(mesh.Positions.size());
  }
}

void AppendPrimitive(MeshData& mesh, const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
  const Attributes& attributes = primitive.attributes;
  const size_t count = ReadFloats(file, attributes.at("POSITION"), 3).size() / 3;
  std::vector<uint32_t> corners = ReadTriangles(file, primitive, count);
  // Start is taken before the positions grow, since every Append below measures from it.
  Vertices vertices{file, mesh.Positions.size(), count, Counting(count)};
  // Without normals the shading is flat, so triangles cannot share vertices.
  const bool flat = !attributes.contains("NORMAL");
  // The corners become the list of vertices to copy, and the new corners just count up: (0, 2, 1)
  // and (1, 2, 3) turn four file vertices into six, indexed 0 to 5.
  if (flat) vertices.Order = std::exchange(corners, Counting(corners.size()));

  vertices.Append(mesh.Positions, attributes, "POSITION", ReadMirrored);
  vertices.Append(mesh.Normals, attributes, "NORMAL", ReadMirrored);
  vertices.Append(mesh.Uvs, attributes, "TEXCOORD_0", ReadVectors<Vector2>);
  vertices.Append(mesh.Colors, attributes, "COLOR_0", ReadColors, Vector4(1, 1, 1, 1));
  vertices.Append(mesh.Joints, attributes, "JOINTS_0", ReadJoints);
  vertices.Append(mesh.Weights, attributes, "WEIGHTS_0", ReadWeights, Vector4(1, 0, 0, 0));
  if (flat) AppendFlatNormals(mesh, vertices.Start);
  AppendMorphTargets(mesh, primitive, vertices);

  if (primitive.material != -1) At(file.materials, primitive.material, "material");
  // Pushed before the indices, while their count is still the first index of this run.
  mesh.SubMeshes.push_back({static_cast<uint32_t>(mesh.Indices.size()), static_cast<uint32_t>(corners.size()),
                            primitive.material});
  for (const uint32_t corner : corners)
    mesh.Indices.push_back(static_cast<uint32_t>(vertices.Start + corner));
}

std::vector<MorphTarget> NameMorphTargets(const tinygltf::Mesh& mesh) {
  size_t count = 0;
  // Primitives may differ in their number of targets, so the mesh takes the largest.
  for (const auto& primitive : mesh.primitives) count = std::max(count, primitive.targets.size());
  const tinygltf::Value names =
      mesh.extras.Has("targetNames") ? mesh.extras.Get("targetNames") : tinygltf::Value();
  std::vector<MorphTarget> targets(count);
  for (size_t i = 0; i < count; ++i) {
    if (i < names.ArrayLen()) targets[i].Name = names.Get(static_cast<int>(i)).Get<std::string>();
    if (targets[i].Name.empty()) targets[i].Name = "Target" + std::to_string(i);
    if (i < mesh.weights.size()) targets[i].DefaultWeight = static_cast<float>(mesh.weights[i]);
  }
  return targets;
}

}  // namespace

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh) {
  MeshData data;
  data.Name = mesh.name;
  data.MorphTargets = NameMorphTargets(mesh);
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    const bool triangles =
        primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN;
    if (triangles && primitive.attributes.contains("POSITION")) AppendPrimitive(data, file, primitive);
  }
  if (data.Joints.size() != data.Weights.size()) throw Broken("a mesh has only one of joints and weights");
  // A file may name any joint where the weight is 0.
  for (size_t i = 0; i < data.Joints.size() * 4; ++i) {
    // ReadSkins checks all four joints of a vertex against the skin, so an unused number left here
    // could get the file rejected.
    if (data.Weights[i / 4][i % 4] == 0) data.Joints[i / 4][i % 4] = 0;
  }
  return data;
}

}  // namespace engine::gltf
