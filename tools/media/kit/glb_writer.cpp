/*
 * Converts a `ModelFile` into glTF records and writes them as one binary file. Nodes are made
 * first, one for each bone and with the same number, because meshes, skins and clips refer to them
 * by that number. Meshes and clips then send their arrays through `AddAccessor` and `AddView`,
 * which put them in a single shared buffer and hand back indices, reusing those of equal data.
 * Whatever has a direction or place is mirrored before it is stored. `Save` runs the whole
 * conversion in the writer's constructor, then writes.
 */
#include <tiny_gltf.h>

#include <array>
#include <map>
#include <stdexcept>

#include "media/kit/model_file.h"

namespace media {
namespace {

// glTF is right-handed, so x is mirrored on the way out, just as the engine mirrors it on the way in.
Vector3 Mirrored(const Vector3& vector) { return {-vector.x, vector.y, vector.z}; }
// Mirroring x reverses turns about y and z and leaves those about x alone. The result is in glTF's
// order, x, y, z, w, whereas `Quaternion` is built with w first.
Vector4 Mirrored(const Quaternion& rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

// Mirrors on both sides of the rotation, so that the matrix takes mirrored points to mirrored
// points. The four vectors are columns, as glTF stores them, with the position last.
std::array<Vector4, 4> MirroredMatrix(const Frame& frame) {
  const auto axis = [&](const Vector3& unit) {
    return Vector4(Mirrored(frame.Rotation * Mirrored(unit)), 0);
  };
  return {axis({1, 0, 0}), axis({0, 1, 0}), axis({0, 0, 1}), Vector4(Mirrored(frame.Position), 1)};
}

template <typename Items, typename Function>
auto Collect(const Items& items, Function function) {
  std::vector<decltype(function(items.front()))> results;
  for (const auto& item : items) results.push_back(function(item));
  return results;
}

template <typename Item>
int Append(std::vector<Item>& items, Item item) {
  items.push_back(std::move(item));
  return static_cast<int>(items.size()) - 1;
}

}  // namespace

/// Turns a `ModelFile` into the glTF library's records.
class GlbWriter {
 public:
  explicit GlbWriter(const ModelFile& source) : Source_(source) {
    Model_.asset.version = "2.0";
    Model_.buffers.resize(1);
    Model_.scenes.resize(1);
    Model_.defaultScene = 0;
    AddNodes();
    for (const ModelFile::Mesh& mesh : source.Meshes_) AddMesh(mesh);
    for (const ModelFile::Clip& clip : source.Clips_) AddClip(clip);
  }

  bool Write(const std::filesystem::path& path) {
    tinygltf::TinyGLTF library;
    library.SetImageWriter(nullptr, nullptr);  // the pictures are encoded already
    return library.WriteGltfSceneToFile(&Model_, path.string(), true, true, false, true);
  }

 private:
  /// Equal data is stored once, which matters for the many keys that clips have in common.
  template <typename Item>
  int AddView(const std::vector<Item>& items) {
    // The bytes themselves are the key, so arrays of different types may share a view; the
    // accessor tells them apart.
    const std::string bytes(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item));
    const auto [entry, is_new] = Views_.try_emplace(bytes, static_cast<int>(Model_.bufferViews.size()));
    if (!is_new) return entry->second;

    std::vector<unsigned char>& data = Model_.buffers[0].data;
    // Pads to a multiple of 4, so 13 becomes 16 and 12 stays. A PNG can end at any length, and
    // glTF wants floats and 32-bit indices aligned.
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::BufferView& view = Model_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    data.insert(data.end(), bytes.begin(), bytes.end());
    return entry->second;
  }

  template <typename Item>
  int AddAccessor(const std::vector<Item>& items, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(items);
    accessor.type = type;
    accessor.componentType = component;
    accessor.count = items.size();
    // The count need not be in the key: equal bytes read as the same type hold the same number of
    // items.
    const auto [entry, is_new] = Accessors_.try_emplace({accessor.bufferView, type, component});
    if (is_new) entry->second = Append(Model_.accessors, accessor);
    return entry->second;
  }

  void AddNodes() {
    const Skeleton& skeleton = Source_.Skeleton_;
    for (const Skeleton::Bone& bone : skeleton.Bones()) {
      // The new node's number is also its bone's, as nodes are added in bone order to an empty
      // list. A parent must come before its children, since its node is looked up below.
      const int number = Append(Model_.nodes, {});
      const Vector3 position = Mirrored(skeleton.LocalRest(number).Position);
      const Vector4 rotation = Mirrored(skeleton.LocalRest(number).Rotation);
      Model_.nodes[number].name = bone.Name;
      Model_.nodes[number].translation = {position.x, position.y, position.z};
      Model_.nodes[number].rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
      (bone.Parent == Skeleton::NoParent ? Model_.scenes[0].nodes : Model_.nodes[bone.Parent].children)
          .push_back(number);
    }
  }

  int AddMaterial(const Material& look) {
    // A name stands for one material: the first look with it is stored, and later ones with that
    // name get the same index.
    const auto known = std::ranges::find(Model_.materials, look.Name, &tinygltf::Material::name);
    if (known != Model_.materials.end()) return static_cast<int>(known - Model_.materials.begin());

    tinygltf::Material material;
    material.name = look.Name;
    material.pbrMetallicRoughness.roughnessFactor = look.Roughness;
    material.pbrMetallicRoughness.metallicFactor = look.Metallic;
    material.emissiveFactor = {look.Emission.x, look.Emission.y, look.Emission.z};
    material.alphaMode = look.Translucent ? "BLEND" : "OPAQUE";
    material.doubleSided = look.DoubleSided;
    if (look.Unlit) {
      // Assigned, not appended, so that several unlit materials list the extension once.
      Model_.extensionsUsed = {"KHR_materials_unlit"};
      material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object{});
    }
    if (!look.TexturePng.empty()) {
      tinygltf::Image image;
      image.mimeType = "image/png";
      image.bufferView = AddView(look.TexturePng);
      tinygltf::Texture texture;
      texture.source = Append(Model_.images, image);
      material.pbrMetallicRoughness.baseColorTexture.index = Append(Model_.textures, texture);
    }
    return Append(Model_.materials, material);
  }

  int AddPositions(const std::vector<Vertex>& vertices) {
    const auto positions = Collect(vertices, [](const Vertex& vertex) { return Mirrored(vertex.Position); });
    // Needs at least one vertex. glTF requires the bounds of positions, and they are taken after
    // mirroring so as to match the stored numbers.
    Vector3 low = positions.front(), high = low;
    for (const Vector3& position : positions) {
      low = min(low, position);
      high = max(high, position);
    }
    const int accessor = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
    Model_.accessors[accessor].minValues = {low.x, low.y, low.z};
    Model_.accessors[accessor].maxValues = {high.x, high.y, high.z};
    return accessor;
  }

  void AddMesh(const ModelFile::Mesh& source) {
    const std::vector<Vertex>& vertices = source.Shape.AllVertices();
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes = {
        {"POSITION", AddPositions(vertices)},
        {"NORMAL",
         AddAccessor(Collect(vertices, [](auto& v) { return Mirrored(v.Normal); }), TINYGLTF_TYPE_VEC3)},
        {"TEXCOORD_0", AddAccessor(Collect(vertices, [](auto& v) { return v.Uv; }), TINYGLTF_TYPE_VEC2)},
        {"COLOR_0", AddAccessor(Collect(vertices, [](auto& v) { return v.Color; }), TINYGLTF_TYPE_VEC4)}};
    // Must come before the loop below: it adds the joint and weight attributes to `primitive`,
    // which is copied for each part.
    if (source.Skinned) Model_.nodes[source.Node].skin = AddSkin(vertices, primitive);

    tinygltf::Mesh mesh;
    mesh.name = Model_.nodes[source.Node].name;
    for (const MeshBuilder::Part& part : source.Shape.Parts()) {
      if (part.Indices.empty()) continue;
      std::vector<uint32_t> indices = part.Indices;
      // Mirroring turns each triangle inside out; swapping two corners, 0 1 2 to 0 2 1, turns it
      // back.
      for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
      primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
      primitive.material = AddMaterial(part.Look);
      mesh.primitives.push_back(primitive);
    }
    Model_.nodes[source.Node].mesh = Append(Model_.meshes, mesh);
  }

  /// The skin lists only the bones that these vertices use.
  int AddSkin(const std::vector<Vertex>& vertices, tinygltf::Primitive& primitive) {
    tinygltf::Skin skin;
    // Gives a bone's place in `skin.joints`, adding it at first use: bones 7 and 3 become 0 and 1.
    // A weightless bone gets 0 without being added, as its slot has no effect.
    const auto slot = [&](int bone, float weight) {
      if (weight == 0) return uint16_t{0};
      const auto known = std::ranges::find(skin.joints, bone);
      return static_cast<uint16_t>(known != skin.joints.end() ? known - skin.joints.begin()
                                                              : Append(skin.joints, bone));
    };
    std::vector<std::array<uint16_t, 4>> joints;
    std::vector<Vector4> weights;
    for (const Vertex& vertex : vertices) {
      // The weights add up to 1: blend 0.4 and split 0.25 give 0.6, 0.3 and 0.1.
      const auto [first, second, blend, third, split] = vertex.Bones;
      const Vector4 weight = weights.emplace_back(1 - blend, blend * (1 - split), blend * split, 0);
      joints.push_back({slot(first, weight.x), slot(second, weight.y), slot(third, weight.z), 0});
    }
    primitive.attributes["JOINTS_0"] =
        AddAccessor(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4);
    // Made after the vertex loop, when `skin.joints` is complete, as the matrices must follow its
    // order.
    skin.inverseBindMatrices =
        AddAccessor(Collect(skin.joints,
                            [&](int bone) { return MirroredMatrix(Source_.Skeleton_.Rest(bone).Inverse()); }),
                    TINYGLTF_TYPE_MAT4);
    return Append(Model_.skins, skin);
  }

  /// A value that never changes keeps only its first and last key.
  template <typename Value>
  void AddChannel(tinygltf::Animation& animation, int node, std::vector<float> times,
                  std::vector<Value> values) {
    constexpr bool IsRotation = std::is_same_v<Value, Vector4>;
    if (std::ranges::all_of(values,
                            [&](const Value& value) { return length(value - values.front()) < 1e-6f; })) {
      // The last time is kept so that the channel still spans the clip.
      times = {times.front(), times.back()};
      values = {values.front(), values.front()};
    }
    tinygltf::AnimationSampler sampler;
    sampler.input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
    sampler.output = AddAccessor(values, IsRotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    // Relies on `times` rising, so that its ends are its bounds.
    Model_.accessors[sampler.input].minValues = {times.front()};
    Model_.accessors[sampler.input].maxValues = {times.back()};

    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = Append(animation.samplers, sampler);
    channel.target_node = node;
    channel.target_path = IsRotation ? "rotation" : "translation";
  }

  void AddClip(const ModelFile::Clip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.Name;
    for (const int node : clip.Targets.Turned) {
      auto keys =
          Collect(clip.Samples[node], [](const Frame& frame) { return Mirrored(normalize(frame.Rotation)); });
      // `q` and `-q` are the same turn, but blending between neighbours of opposite sign could go
      // the long way round. Each key is compared with its already corrected predecessor.
      for (size_t i = 1; i < keys.size(); ++i) {
        if (dot(keys[i - 1], keys[i]) < 0) keys[i] = -keys[i];
      }
      AddChannel(animation, node, clip.Times, keys);
    }
    for (const int node : clip.Targets.Moved) {
      AddChannel(animation, node, clip.Times,
                 Collect(clip.Samples[node], [](const Frame& frame) { return Mirrored(frame.Position); }));
    }
    Model_.animations.push_back(std::move(animation));
  }

  const ModelFile& Source_;
  tinygltf::Model Model_;
  std::map<std::string, int> Views_;
  std::map<std::array<int, 3>, int> Accessors_;
};

void ModelFile::Save(const std::filesystem::path& path) const {
  std::filesystem::create_directories(path.parent_path());
  if (!GlbWriter(*this).Write(path)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace media
