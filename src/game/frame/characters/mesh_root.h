#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/frame/prelude.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

struct ShaderProperties;

/// A model's renderers by the names of their objects: those that are active when it is created, and those
/// added since. Until it has been created, each look-up or change warns and does nothing.
class MeshRoot : public engine::Component {
 public:
  bool IsReady() const { return IsReady_; }

  Ref<engine::SkinnedMeshRenderer> FindSkinnedMeshRenderer(std::string_view name) const;
  Ref<engine::MeshRenderer> FindMeshRenderer(std::string_view name) const;
  bool ContainsSkinnedMeshRenderer(std::string_view name) const;
  bool ContainsMeshRenderer(std::string_view name) const;
  // A name that is taken keeps its renderer.
  void AddSkinnedMeshRenderer(std::string_view name, Ref<engine::SkinnedMeshRenderer> renderer);
  void AddMeshRenderer(std::string_view name, Ref<engine::MeshRenderer> renderer);
  void RemoveSkinnedMeshRenderer(std::string_view name);
  void RemoveMeshRenderer(std::string_view name);

  /// Replaces every renderer's property block with one that holds these values.
  void SetShaderProperties(const ShaderProperties& shader_properties);
  void ClearShaderProperties();

 private:
  template <class T>
  using ByName = std::map<std::string, Ref<T>, std::less<>>;

  void OnCreate() override;
  bool CheckReady() const;

  ByName<engine::SkinnedMeshRenderer> SkinnedMeshRenderers_;
  ByName<engine::MeshRenderer> MeshRenderers_;
  bool IsReady_ = false;
};

}  // namespace game
