#pragma once

#include <optional>
#include <vector>

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Lays the tracked devices over the seated body's animation: the spine bends the head to the camera, and the
/// chained arms give way to the controllers a little. It also pins and rattles the chains.
class PlayerIK : public engine::Component {
 public:
  struct ChainConnectData {
    static void Describe(engine::Fields<ChainConnectData>& fields);

    Ref<Object> ChainTail;
    Ref<Object> ConnectBone;
    Vector3 ConnectOffset;  ///< In the bone's space.
  };

  /// Notices a bone that the animation no longer overwrites.
  struct BoneCheckData {
    std::optional<Quaternion> LastTipBoneRotation;  ///< Local, as the last solve left it.
    int32_t InvalidFrameCount = 0;

    bool IsStalled(Quaternion rotation);
  };

  struct HandIK {
    static void Describe(engine::Fields<HandIK>& fields);

    bool IsRight = true;
    Ref<Object> TipBone;
    Ref<Object> Anchor;       ///< The controller; taken from the camera rig when empty.
    Vector3 SubAnchorOffset;  ///< In the anchor's space, for a single anchor.
    Ref<Object> UpperArm;
    Ref<Object> LowerArm;
    std::vector<ChainConnectData> ChainConnectList;
    bool IsSingleAnchor = false;

    Vector3 TipBoneForward;
    std::optional<Vector3> LastAnchorPosition;
    // Degrees, gathered from the controller's movement.
    float UpperArmRotationY = 0;
    float LowerArmRotationY = 0;
    float LowerArmRotationZ = 0;
    BoneCheckData HandBoneCheckData;

    void Reset();
  };

  struct BoneAndWeight {
    static void Describe(engine::Fields<BoneAndWeight>& fields);

    Ref<Object> Bone;
    float Weight = 1;
  };

  struct Segment {
    static void Describe(engine::Fields<Segment>& fields);

    std::vector<BoneAndWeight> Bones;  ///< Root first.
    Ref<Object> TipBone;
    Ref<Object> Anchor;

    /// One pass from the tip to the root, each bone turning the tip towards `target`.
    void Solve(Vector3 target) const;
  };

  struct UpperBodyIK {
    static void Describe(engine::Fields<UpperBodyIK>& fields);

    Segment LeftHandSegment;
    Segment RightHandSegment;
    Segment HeadSegment;
    float HeadAnchorOffsetZ = 0;  ///< Metres along the camera's forward axis.
  };

  /// An item that follows an anchor, and raises or lowers a target by how far it has travelled.
  struct Accessory {
    enum class FeedbackType { Y, XZ };

    static void Describe(engine::Fields<Accessory>& fields);

    Ref<Object> ConnectAnchor;
    Ref<Object> Item;
    Ref<Object> FeedbackTarget;
    float FeedbackScale = 1;
    float FeedbackMax = 0.1f;
    FeedbackType YAxisFeedbackType = FeedbackType::Y;
    float YAxisFeedbackScale = 1;

    Vector3 FeedbackTargetOriginalPos;
    Vector3 Feedback;

    void Follow();
  };

  static void Describe(engine::Fields<PlayerIK>& fields);

  /// Stays set until ResetIK.
  bool IsOccurredAnimatorBug() const { return IsOccurredAnimatorBug_; }
  /// How far the head follows the camera while it is not locked to it, 0..1.
  float HeadToCameraSyncRate() const { return HeadToCameraSyncRate_; }
  void SetHeadToCameraSyncRate(float rate) { HeadToCameraSyncRate_ = rate; }
  void SetHeadSync(bool enable, float rate);
  /// Off, the chains and accessories still follow their bones.
  void SetEnable(bool enable);
  void ResetIK();

 private:
  static constexpr float ChainSoundPlayIntervalMin = 1.1f;  // seconds
  static constexpr float ChainSoundPlayIntervalMax = 2;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;
  int LateUpdatePriority() const override { return LateOrder::PlayerIK; }

  bool FindAnchors();
  void SolveUpperBody();
  void SolveHand(HandIK& hand);
  Vector3 TakeMovement(HandIK& hand) const;
  void TurnArm(HandIK& hand, Vector3 movement) const;
  float LiftForearm(const HandIK& hand, float rise) const;
  void TurnHand(const HandIK& hand) const;

  HandIK LeftHandIK_;
  HandIK RightHandIK_;
  // Scales are degrees per metre of the controller's movement; limits are degrees.
  float UpperArmRotYScale_ = 0;
  float UpperArmRotationYForwardLimit_ = 0;
  float UpperArmRotationYBackLimit_ = 0;
  float LowerArmInsideRotZScale_ = 0;
  float LowerArmOutsideRotZScale_ = 0;
  float LowerArmRotationZOutsideLimit_ = 0;
  float LowerArmRotationZInsideLimit_ = 0;
  float LowerArmRotYScale_SA_ = 0;  // SA: a single-anchor hand; TA: any other
  float LowerArmRotationYLimit_SA_ = 0;
  float LowerArmUpRotYScale_TA_ = 0;
  float LowerArmDownRotYScale_TA_ = 0;
  float LowerArmRotationYDownLimit_TA_ = 0;
  float LowerArmRotationYUpLimit_TA_ = 0;
  float HandAnchorDeltaMoveLimit_ = 0;  // metres a frame
  float HandSwingLimitRotation_ = 0;
  float HandTwistLimitRotation_ = -1;  // negative for none
  Ref<Object> CameraRigAnchor_;
  UpperBodyIK UpperBodyIK_;
  std::vector<Accessory> Accessories_;
  std::vector<Ref<engine::Rigidbody>> ChainRigidbodies_;
  std::vector<Ref<Object>> ChainSoundSamples_;

  std::vector<Vector3> LastChainSamplePositions_;
  float ChainSoundPlayInterval_ = ChainSoundPlayIntervalMax;
  float HeadToCameraSyncRate_ = 1;
  bool IsSyncHeadToCamera_ = true;
  bool IsEnable_ = true;
  bool IsOccurredAnimatorBug_ = false;
};

}  // namespace game
