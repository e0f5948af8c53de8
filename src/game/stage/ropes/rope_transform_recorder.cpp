/*
 * Poses ropes from a data asset. ApplyTransform flattens the listed ropes into one list of nodes,
 * compares its length with the number of records and then pairs the two by index. The order of the
 * generators and of the objects below them therefore has to match the order of the records; the
 * names guard each pair.
 */
#include "game/stage/ropes/rope_transform_recorder.h"

#include "game/frame/util/scene_object_utils.h"

namespace game {

void RopeTransformSO::Data::Describe(engine::Fields<Data>& fields) {
  fields.Add("Name", &Data::Name);
  fields.Add("Position", &Data::Position);
  fields.Add("Rotation", &Data::Rotation);
}

void RopeTransformSO::Describe(engine::Fields<RopeTransformSO>& fields) {
  fields.Add("_DataList", &RopeTransformSO::DataList_);
  fields.Shorthand("_DataList");
}

void RopeTransformSO::SetDataToSceneObject(Object& node, const Data& data) {
  // A mismatch skips this node alone: nodes already posed keep their pose, and ApplyTransform goes
  // on with the next pair.
  if (node.Name() != data.Name) {
    return Log::Warning(
        "SceneObject={0}, DataName={1}, SOに登録された名前とSceneObjectの名前が一致していません。",
        node.Name(), data.Name);
  }
  node.SetLocalPosition(data.Position);
  node.SetLocalEulerAngles(data.Rotation);
}

RopeTransformSO::Data RopeTransformSO::GetDataFromSceneObject(const Object& node) {
  return {node.Name(), node.LocalPosition(), node.LocalEulerAngles()};
}

void RopeTransformRecorder::Describe(engine::Fields<RopeTransformRecorder>& fields) {
  fields.Add("_RopeTransformSO", &RopeTransformRecorder::RopeTransformSO_);
  fields.Add("_RopeGeneratorList", &RopeTransformRecorder::RopeGeneratorList_);
}

void RopeTransformRecorder::ApplyTransform() {
  if (!RopeTransformSO_) {
    return Log::Warning("RopeTransformRecorder={0}, TransformデータのSOが設定されていません", Name());
  }
  const std::vector<Ref<Object>> nodes = RecordObjectList();
  const std::vector<RopeTransformSO::Data>& records = RopeTransformSO_->DataList();
  // An unset generator adds no nodes, so two ropes of 5 nodes with one unset give 5 against 10
  // records, and nothing is posed. Equal lengths also keep records[i] in range below.
  if (records.size() != nodes.size()) {
    return Log::Warning("RopeTransformRecorder={0}, データとロープの数が等しくありません。", Name());
  }
  for (size_t i = 0; i < nodes.size(); ++i) RopeTransformSO::SetDataToSceneObject(*nodes[i], records[i]);
}

std::vector<Ref<Object>> RopeTransformRecorder::RecordObjectList() const {
  std::vector<Ref<Object>> nodes;
  for (const Ref<Rope2DGenerator>& generator : RopeGeneratorList_) {
    if (generator) {
      SceneObjectUtils::ActionChildren(generator->Owner(),
                                       [&nodes](Object& node) { nodes.emplace_back(&node); });
    } else {
      Log::Warning("RopeTransformRecorder={0}：リストにジェネレータが設定されていません", Name());
    }
  }
  return nodes;
}

}  // namespace game
