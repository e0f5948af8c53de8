/*
 * Indexes a model's renderers by object name in two maps, one for skinned meshes and one for plain
 * ones. OnCreate fills both and then sets IsReady_, which the look-ups, additions and removals
 * test through CheckReady. Shader values are gathered into one block that goes to all the entries
 * of both maps.
 */
#include "game/frame/characters/mesh_root.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/view/shader_properties.h"

namespace game {
namespace {

// Gives null for an absent name. The maps' std::less<> lets find take the string_view without
// building a string.
template <class Table>
typename Table::mapped_type Lookup(const Table& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : found->second;
}

void SetBlocks(const auto& table, const engine::PropertyBlock& block) {
  for (const auto& [name, renderer] : table) {
    if (renderer) renderer->SetPropertyBlock(block);
  }
}

}  // namespace

void MeshRoot::OnCreate() {
  for (const auto& renderer : Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
    // Assignment lets the last renderer of a name win here, unlike the emplace in the Add methods,
    // which keeps the first.
    SkinnedMeshRenderers_[renderer->Name()] = renderer;
  }
  for (const auto& renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>()) {
    MeshRenderers_[renderer->Name()] = renderer;
  }
  IsReady_ = true;
}

bool MeshRoot::CheckReady() const {
  if (!IsReady_) Log::Warning("MeshRootの準備が出来ていません");
  return IsReady_;
}

Ref<engine::SkinnedMeshRenderer> MeshRoot::FindSkinnedMeshRenderer(std::string_view name) const {
  return CheckReady() ? Lookup(SkinnedMeshRenderers_, name) : nullptr;
}

Ref<engine::MeshRenderer> MeshRoot::FindMeshRenderer(std::string_view name) const {
  return CheckReady() ? Lookup(MeshRenderers_, name) : nullptr;
}

bool MeshRoot::ContainsSkinnedMeshRenderer(std::string_view name) const {
  return CheckReady() && SkinnedMeshRenderers_.contains(name);
}

bool MeshRoot::ContainsMeshRenderer(std::string_view name) const {
  return CheckReady() && MeshRenderers_.contains(name);
}

void MeshRoot::AddSkinnedMeshRenderer(std::string_view name, Ref<engine::SkinnedMeshRenderer> renderer) {
  if (CheckReady()) SkinnedMeshRenderers_.emplace(name, renderer);
}

void MeshRoot::AddMeshRenderer(std::string_view name, Ref<engine::MeshRenderer> renderer) {
  if (CheckReady()) MeshRenderers_.emplace(name, renderer);
}

void MeshRoot::RemoveSkinnedMeshRenderer(std::string_view name) {
  // erase gets a real key, as the standard map's erase accepts other key types only from C++23.
  if (CheckReady()) SkinnedMeshRenderers_.erase(std::string(name));
}

void MeshRoot::RemoveMeshRenderer(std::string_view name) {
  if (CheckReady()) MeshRenderers_.erase(std::string(name));
}

// This does not go through CheckReady: before creation both maps are empty, so it passes without a
// warning.
void MeshRoot::SetShaderProperties(const ShaderProperties& shader_properties) {
  engine::PropertyBlock block;
  shader_properties.ApplyTo(block);
  SetBlocks(SkinnedMeshRenderers_, block);
  SetBlocks(MeshRenderers_, block);
}

void MeshRoot::ClearShaderProperties() { SetShaderProperties({}); }

}  // namespace game
