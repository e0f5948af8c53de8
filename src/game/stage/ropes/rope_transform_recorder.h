// The rest poses of ropes, kept in a data asset apart from the scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/prelude.h"

namespace game {

/// Marks the root of a rope. Its object and all below it are the rope's nodes.
class Rope2DGenerator : public engine::Component {};

/// The local pose of each node of some ropes, in pre-order.
class RopeTransformSO : public engine::Asset {
 public:
  struct Data {
    static void Describe(engine::Fields<Data>& fields);

    std::string Name;
    Vector3 Position;
    Vector3 Rotation;  ///< Euler degrees.
  };

  static void Describe(engine::Fields<RopeTransformSO>& fields);

  /// Warns, and leaves the node alone, when the record bears another name.
  static void SetDataToSceneObject(Object& node, const Data& data);
  static Data GetDataFromSceneObject(const Object& node);

  const std::vector<Data>& DataList() const { return DataList_; }

 private:
  std::vector<Data> DataList_;
};

/// Puts ropes into their recorded poses when it is created.
class RopeTransformRecorder : public engine::Component {
 public:
  static void Describe(engine::Fields<RopeTransformRecorder>& fields);

  /// Applies nothing unless there is one record for each node.
  void ApplyTransform();

 private:
  void OnCreate() override { ApplyTransform(); }

  std::vector<Ref<Object>> RecordObjectList() const;

  std::shared_ptr<RopeTransformSO> RopeTransformSO_;
  std::vector<Ref<Rope2DGenerator>> RopeGeneratorList_;
};

}  // namespace game
