// The clip and the action that put a portable object on a bone, and take it off again.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/timeline/timeline_track.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/frame/util/portable_object.h"

namespace game {

/// Attaches or releases a prop at each start of the clip. The bone and the prop are found when the timeline
/// starts.
struct AttachPortableObjectPlayable {
  /// A prop that the scene cannot name.
  enum class ExtraPortableObject {
    None,
    PlayerSwitch,
    ResolveAttachObject,  ///< The entry "ATTACH_OBJECT" of the timeline player's table.
  };

  static void Describe(engine::Fields<AttachPortableObjectPlayable>& fields);

  bool IsAttach = true;
  ExtraPortableObject Extra = ExtraPortableObject::None;
  engine::Exposed<PortableObject> AttachObject;
  ReferenceResolver::Type ReferenceType = ReferenceResolver::Type::None;
  std::string SkeletonRootResolverName;
  std::string AttachBoneName;
  engine::Exposed<Object> AttachBone;
  Vector3 AttachOffsetPos;
  Vector3 AttachOffsetRot;
  bool WorldPositionStays = true;
  engine::Exposed<Object> NewParentOnDetach;
  PortableObject::RigidbodyOperation RigidbodyOperationOnDetach = PortableObject::RigidbodyOperation::None;
};

class AttachPortableObjectPlayableBehaviour : public engine::Behaviour<AttachPortableObjectPlayable> {
  void OnCreate() override;
  void OnPlay() override;
};

namespace CommonTracks {
struct AttachPortableObjectPlayableTrack : engine::TrackOf<AttachPortableObjectPlayableBehaviour> {};
}  // namespace CommonTracks

/// Attaches a prop to the bone that it names. When it names none, the prop is released where it is.
class AttachPortableObject : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<AttachPortableObject>& fields);

 private:
  void Act() override;

  Ref<Object> FindBone() const;

  engine::FsmObject PortableObject_;
  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  engine::FsmString BoneName_;
  engine::FsmObject AttachBone_;
  Vector3 OffsetPos_;
  Vector3 OffsetRot_;
  Ref<Object> NewParentOnDetach_;
  PortableObject::RigidbodyOperation RigidbodyOperationOnDetach_ = PortableObject::RigidbodyOperation::None;
};

}  // namespace game
