#pragma once

#include <memory>
#include <vector>

#include "engine/assets/model.h"
#include "engine/assets/template.h"
#include "engine/scene/registry.h"

namespace engine {

/// A glTF file as a template: one object for the file and one below it for each node, with renderers.
/// Its parts, "Models/Chair.glb#Seat", are the meshes, by the names of their nodes, and the materials.
class ModelTemplate : public Template {
 public:
  /// Null, with a content error, for a broken file.
  static std::shared_ptr<ModelTemplate> Import(const AssetFile& file);

  ModelTemplate(Node root, std::shared_ptr<const Model> model, std::vector<std::shared_ptr<Asset>> parts);

  const std::shared_ptr<const Model>& GetModel() const { return Model_; }
  std::shared_ptr<Asset> FindPart(std::string_view name, TypeTest fits) override;

  /// Lets a higher folder offer further parts, each made when it is asked for; null for an unknown name.
  using PartMaker = std::shared_ptr<Asset> (*)(const Model& model, std::string_view name);
  void SetPartMaker(PartMaker maker) { PartMaker_ = maker; }

 private:
  std::shared_ptr<const Model> Model_;
  std::vector<std::shared_ptr<Asset>> Parts_;
  PartMaker PartMaker_ = nullptr;
};

}  // namespace engine
