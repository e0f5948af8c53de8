/*
 * Imports a glTF file and turns it into a tree of content nodes plus the meshes and materials that
 * the tree refers to. Import() runs a converter, which walks the model's nodes from the top down;
 * where a node shows a mesh, the converter makes the assets on first use and writes their names
 * into the tree. The finished tree, the model and the parts then go to the template. FindPart()
 * later turns such a name back into the asset.
 */
#include "engine/render/model_template.h"

#include <map>

#include "engine/assets/gltf_import.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Node Numbers(std::initializer_list<float> numbers) {
  Node list = Node::List();
  for (const float number : numbers) list.Items.push_back(Node::Scalar(Format("{0}", number)));
  return list;
}

/// Turns a model into the assets that its renderers use, and into the content that places it.
class ModelConverter {
 public:
  ModelConverter(const Model& model, const AssetFile& file) : Model_(model), File_(file) {}

  /// The object for a node, or for the whole file at -1.
  Node Describe(int32_t index) {
    // The object is described before its children, so parts are made, and numbered where names
    // clash, in the order of the tree from the top down.
    Node object = Node::Map(), children = Node::List();
    object.Set("name", Node::Scalar(index == -1 ? File_.File.stem().string() : Model_.Nodes[index].Name));
    if (index != -1) DescribeNode(Model_.Nodes[index], object);
    // Looks only behind the parent, which relies on the model listing parents before their
    // children; a child listed earlier would be left out. It also means that the recursion must
    // end.
    for (int32_t child = index + 1; child < std::ssize(Model_.Nodes); ++child) {
      if (Model_.Nodes[child].Parent == index) children.Items.push_back(Describe(child));
    }
    object.Set("children", std::move(children));
    return object;
  }

  std::vector<std::shared_ptr<Asset>> Parts;

 private:
  void DescribeNode(const ModelNode& node, Node& object) {
    object.Set("position", Numbers({node.Position.x, node.Position.y, node.Position.z}));
    object.Set("rotation", Numbers({node.Rotation.x, node.Rotation.y, node.Rotation.z, node.Rotation.w}));
    object.Set("scale", Numbers({node.Scale.x, node.Scale.y, node.Scale.z}));
    // A node without a mesh, such as a plain joint, is just a placed object.
    if (node.Mesh == -1) return;

    const MeshData& mesh = *Model_.Meshes[node.Mesh];
    Node renderer = Node::Map(), materials = Node::List();
    renderer.Set("mesh", MeshOf(node));
    // One material for each part of the mesh and in the same order, so that they match by
    // position.
    for (const SubMesh& part : mesh.SubMeshes) materials.Items.push_back(MaterialOf(part.Material));
    renderer.Set("materials", std::move(materials));
    if (node.Skin != -1) DescribeSkin(Model_.Skins[node.Skin], renderer);
    // Morph targets need the deforming renderer even where there is no skin.
    const bool deforms = node.Skin != -1 || !mesh.MorphTargets.empty();
    object.Set(
        "components",
        Node::List({Node::Map().Set(deforms ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(renderer))}));
  }

  void DescribeSkin(const ModelSkin& skin, Node& renderer) const {
    // The minimum below is undefined for an empty list.
    if (skin.Joints.empty()) return;
    Node bones = Node::List();
    for (const int32_t joint : skin.Joints) bones.Items.push_back(Node::Scalar(PathOf(joint)));
    renderer.Set("bones", std::move(bones));
    // As parents come before children, the joint with the lowest index has no other joint of the
    // skin above it. Joints 7, 4 and 5 give node 4.
    renderer.Set("rootBone", Node::Scalar(PathOf(std::ranges::min(skin.Joints))));
  }

  std::string PathOf(int32_t index) const {
    // Climbs to the top and adds names on the way back, so a node "Spine" under a top node "Hips"
    // gives "/Hips/Spine". The object that stands for the file is not part of the path.
    return index == -1 ? "" : PathOf(Model_.Nodes[index].Parent) + '/' + Model_.Nodes[index].Name;
  }

  /// Nodes that show the same mesh share one asset, and so one draw call; it bears the first one's name.
  Node MeshOf(const ModelNode& node) {
    // The skin belongs to the key because the bind poses are stored in the mesh: the same
    // triangles under two skins need two assets.
    const auto [found, is_new] = Meshes_.try_emplace({node.Mesh, node.Skin});
    if (is_new) {
      auto bind_poses =
          node.Skin == -1 ? std::vector<Matrix4>() : Model_.Skins[node.Skin].InverseBindMatrices;
      found->second =
          AddPart(node.Name, std::make_shared<Mesh>(Model_.Meshes[node.Mesh], std::move(bind_poses)));
    }
    return found->second;
  }

  Node MaterialOf(int32_t index) {
    // A part without a material gets a stock one, named by its path and not added to the parts.
    if (index == -1) return Node::Scalar("Materials/Lit");
    const auto [found, is_new] = Materials_.try_emplace(index);
    if (is_new) found->second = AddPart(Model_.Materials[index].Name, Convert(Model_.Materials[index]));
    return found->second;
  }

  std::shared_ptr<Material> Convert(const ModelMaterial& source) {
    const bool blends = source.AlphaMode == ModelMaterial::Blending::Blend;
    // An unlit source that blends gives "Shaders/UnlitTransparent", a lit opaque one
    // "Shaders/Lit".
    const std::string shader =
        Format("Shaders/{0}{1}", source.Unlit ? "Unlit" : "Lit", blends ? "Transparent" : "");
    auto material = std::make_shared<Material>(File_.Assets.Load<Shader>(shader));
    material->SetDoubleSided(source.DoubleSided);
    PropertyBlock& values = material->Properties();
    values.SetVector("_Color", source.BaseColor);
    values.SetTexture("_MainTex", TextureOf(source.BaseTexture));
    values.SetTexture("_EmissionMap", TextureOf(source.EmissionTexture));
    if (!IsZero(source.Emission)) values.SetVector("_EmissionColor", source.Emission);
    // Rough surfaces leave the property unset. A roughness of 0.4 is written as a smoothness of
    // 0.6.
    if (source.Roughness < 0.75f) values.SetFloat("_Smoothness", 1 - source.Roughness);
    if (source.AlphaMode == ModelMaterial::Blending::Mask)
      values.SetFloat("_ClipTreshold", source.AlphaCutoff);
    return material;
  }

  std::shared_ptr<Texture> TextureOf(const ModelTexture& use) {
    if (use.Image == -1) return nullptr;
    // The sampling is part of the texture, so one image used both repeating and clamped becomes
    // two textures. Materials that use it alike share one.
    std::shared_ptr<Texture>& texture = Textures_[{use.Image, use.Repeats, use.Smooth}];
    if (!texture) {
      texture = std::make_shared<Texture>(Model_.Images[use.Image],
                                          TextureSampling{use.Repeats, use.Smooth, use.Smooth});
    }
    return texture;
  }

  /// Answers how content names the part. A name that another of its type has gets a number.
  template <class T>
  Node AddPart(const std::string& wanted_name, std::shared_ptr<T> part) {
    std::string name = wanted_name;
    // Holds the name by reference, so it tests each new candidate of the loop. A mesh and a
    // material may bear the same name, as FindPart() tells them apart by type.
    const auto has_the_name = [&](const auto& other) { return other->Name() == name && IsA<T>(*other); };
    // If "Seat" is taken, "Seat.2" is tried, then "Seat.3". An empty name is never kept, since the
    // part could not be asked for by it; it starts at ".2".
    for (int number = 2; name.empty() || std::ranges::any_of(Parts, has_the_name); ++number) {
      name = Format("{0}.{1}", wanted_name, number);
    }
    part->SetName(name);
    Parts.push_back(std::move(part));
    return Node::Scalar(File_.Path + '#' + name);
  }

  // Both are only referred to, so they must outlive the converter.
  const Model& Model_;
  const AssetFile& File_;
  std::map<std::pair<int32_t, int32_t>, Node> Meshes_;  // by mesh and skin
  std::map<int32_t, Node> Materials_;
  std::map<std::tuple<int32_t, bool, bool>, std::shared_ptr<Texture>> Textures_;
};

}  // namespace

std::shared_ptr<ModelTemplate> ModelTemplate::Import(const AssetFile& file) {
  std::shared_ptr<const Model> model = ImportGltf(file.File);
  if (!model) return nullptr;
  ModelConverter converter(*model, file);
  // Fills the converter's parts as it goes, so it has to run before they are moved out below.
  Node root = converter.Describe(-1);
  return std::make_shared<ModelTemplate>(std::move(root), std::move(model), std::move(converter.Parts));
}

ModelTemplate::ModelTemplate(Node root, std::shared_ptr<const Model> model,
                             std::vector<std::shared_ptr<Asset>> parts)
    : Template(std::move(root)), Model_(std::move(model)), Parts_(std::move(parts)) {}

// Imported parts win over made ones. A part from the maker is not stored here, so asking twice
// calls the maker twice, and one of the wrong type is answered with null.
std::shared_ptr<Asset> ModelTemplate::FindPart(std::string_view name, TypeTest fits) {
  const auto found =
      std::ranges::find_if(Parts_, [&](const auto& part) { return part->Name() == name && fits(*part); });
  if (found != Parts_.end()) return *found;
  const std::shared_ptr<Asset> made = PartMaker_ ? PartMaker_(*Model_, name) : nullptr;
  return made && fits(*made) ? made : nullptr;
}

}  // namespace engine
