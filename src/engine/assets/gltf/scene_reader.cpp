/*
 * Lays the nodes of a glTF scene out as a flat list with parents before children, then attaches
 * the skins. ReadNodes walks down from the roots and records in `places` where each file node
 * landed. ReadSkins needs that table finished, because a joint may be any node of the scene; until
 * it has run, a node's Skin is still the file's number. Poses and bind matrices are mirrored on
 * the way in, and malformed data stops the reading with Broken.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <ranges>
#include <set>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

/// Hierarchies are walked by recursion, so their depth is bounded here.
constexpr int DeepestNode = 512;

/// Empty when the node leaves the property out.
std::vector<float> Numbers(const std::vector<double>& values, size_t count) {
  // Also false for NaN, and the limit keeps the later conversion to float in range.
  const auto usable = [](double value) { return std::abs(value) < 1e30; };
  if ((!values.empty() && values.size() != count) || !std::ranges::all_of(values, usable)) {
    throw Broken("a node's transform is malformed");
  }
  return {values.begin(), values.end()};
}

// The lengths of the first three columns are the scale, and dividing by them leaves the rotation.
// A negative determinant means a reflection, which no quaternion can hold, so it goes into the x
// scale: axes (-2, 0, 0), (0, 3, 0), (0, 0, 1) give scale (-2, 3, 1) and no rotation.
void Decompose(const Matrix4& matrix, ModelNode& node) {
  glm::mat3 axes(matrix);
  node.Position = Vector3(matrix[3]);
  node.Scale = {Length(axes[0]), Length(axes[1]), Length(axes[2])};
  if (glm::determinant(axes) < 0) node.Scale.x = -node.Scale.x;
  // An axis of length 0 cannot be divided out, so the rotation stays as it was.
  if (node.Scale.x * node.Scale.y * node.Scale.z == 0) return;
  for (int i = 0; i < 3; ++i) axes[i] /= node.Scale[i];
  node.Rotation = glm::normalize(glm::quat_cast(axes));
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
  if (const auto m = Numbers(source.matrix, 16); !m.empty())
    Decompose(Mirrored(glm::make_mat4(m.data())), node);
  if (const auto t = Numbers(source.translation, 3); !t.empty())
    node.Position = Mirrored(Vector3(t[0], t[1], t[2]));
  // Mirroring x leaves a scale along the axes unchanged.
  if (const auto s = Numbers(source.scale, 3); !s.empty()) node.Scale = {s[0], s[1], s[2]};
  if (const auto r = Numbers(source.rotation, 4); !r.empty()) {
    // The file stores x, y, z, w, while the constructor takes w first.
    node.Rotation = glm::normalize(Mirrored(Quaternion(r[3], r[0], r[1], r[2])));
  }
}

/// The roots of the default scene; in a file without scenes, every node that has no parent.
std::vector<int> Roots(const tinygltf::Model& file) {
  // A file that names no default scene has -1 here, which selects the first one.
  if (!file.scenes.empty()) return At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
  std::set<int> roots;
  for (size_t i = 0; i < file.nodes.size(); ++i) roots.insert(static_cast<int>(i));
  for (const tinygltf::Node& node : file.nodes) {
    for (const int child : node.children) roots.erase(child);
  }
  return {roots.begin(), roots.end()};
}

std::string UniqueName(const std::string& given, int index, std::set<std::string>& taken) {
  std::string name = given.empty() ? "Node" + std::to_string(index) : given;
  // Replaced before the comparison, so "a/b" and "a_b" count as equal. The suffix then repeats
  // until the name is free: a second "Arm" with index 7 becomes "Arm_7".
  std::ranges::replace(name, '/', '_');
  while (!taken.insert(name).second) name += "_" + std::to_string(index);
  return name;
}

void ReadNodes(const tinygltf::Model& file, const std::vector<int>& siblings, int32_t parent, int depth,
               Model& model, NodePlaces& places) {
  if (depth > DeepestNode) throw Broken("the nodes are nested too deeply");
  std::set<std::string> names;
  for (const int index : siblings) {
    const tinygltf::Node& source = At(file.nodes, index, "node");
    // Catches a node with two parents, and also a cycle, which comes back to a node already
    // placed.
    if (places[index] != -1) throw Broken("node " + std::to_string(index) + " is in the scene twice");
    places[index] = static_cast<int32_t>(model.Nodes.size());
    ModelNode node{.Name = UniqueName(source.name, index, names), .Parent = parent};
    ReadPose(source, node);
    // A mesh without triangles is left off the node, and a skin is kept only where the mesh has
    // joints.
    if (source.mesh != -1 && !At(model.Meshes, source.mesh, "mesh")->Indices.empty()) {
      node.Mesh = source.mesh;
      node.Skin = model.Meshes[source.mesh]->Joints.empty() ? -1 : source.skin;
    }
    model.Nodes.push_back(std::move(node));
    // The parent is in the list by now. Its place is passed on as a number, because the list may
    // move as it grows.
    ReadNodes(file, source.children, places[index], depth + 1, model, places);
  }
}

ModelSkin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source, const NodePlaces& places) {
  ModelSkin skin;
  for (const int joint : source.joints) {
    if (At(places, joint, "node") < 0) throw Broken("a skin's joint is not in the scene");
    skin.Joints.push_back(places[joint]);
  }
  skin.InverseBindMatrices.assign(skin.Joints.size(), Matrix4(1));
  if (source.inverseBindMatrices < 0) return skin;
  const std::vector<float> numbers = ReadFloats(file, source.inverseBindMatrices, 16);
  if (numbers.size() < skin.Joints.size() * 16) throw Broken("a skin has too few inverse bind matrices");
  for (size_t i = 0; i < skin.Joints.size(); ++i) {
    skin.InverseBindMatrices[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
  }
  return skin;
}

/// Reads the skins that the scene uses, and renumbers them in its nodes.
void ReadSkins(const tinygltf::Model& file, Model& model, const NodePlaces& places) {
  std::map<int, int32_t> read;
  for (ModelNode& node : model.Nodes) {
    if (node.Skin == -1) continue;
    // Nodes that share a skin share one entry: if file skin 3 is met first, it becomes skin 0 for
    // every node that uses it.
    const auto [entry, is_new] = read.try_emplace(node.Skin, static_cast<int32_t>(model.Skins.size()));
    if (is_new) model.Skins.push_back(ReadSkin(file, At(file.skins, node.Skin, "skin"), places));
    node.Skin = entry->second;
    // Done for each node, since one mesh may be used with different skins.
    for (const auto& joints : model.Meshes[node.Mesh]->Joints) {
      if (std::ranges::max(joints) >= model.Skins[node.Skin].Joints.size()) {
        throw Broken("a vertex of \"" + node.Name + "\" names a joint that its skin lacks");
      }
    }
  }
}

}  // namespace

NodePlaces ReadScene(const tinygltf::Model& file, Model& model) {
  NodePlaces places(file.nodes.size(), -1);
  ReadNodes(file, Roots(file), -1, 0, model, places);
  ReadSkins(file, model, places);
  return places;
}

}  // namespace engine::gltf
