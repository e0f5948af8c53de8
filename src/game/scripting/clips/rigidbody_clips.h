// The clips that push or freeze a rigid body. Each acts once in a play, however often the timeline resumes or
// loops.
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/timeline/timeline_track.h"
#include "game/frame/prelude.h"

namespace game {

struct RigidbodyAddForce {
  static void Describe(engine::Fields<RigidbodyAddForce>& fields) {
    fields.Add("_Rigidbody", &RigidbodyAddForce::Rigidbody);
    fields.Add("_Force", &RigidbodyAddForce::Force);
    fields.Add("_IsRelative", &RigidbodyAddForce::IsRelative).Note("along the body's own axes");
    fields.Add("_ForceMode", &RigidbodyAddForce::ForceMode);
    fields.Add("_SetKinematicOff", &RigidbodyAddForce::SetKinematicOff);
  }

  engine::Exposed<engine::Rigidbody> Rigidbody;
  Vector3 Force;
  bool IsRelative = false;
  engine::ForceMode ForceMode = engine::ForceMode::Force;
  bool SetKinematicOff = false;
};

class RigidbodyAddForceBehaviour : public engine::Behaviour<RigidbodyAddForce> {
  void OnPlay() override {
    // A play without a body returns before the flag is set, so the push isn't used up and a later
    // play can still deliver it.
    if (IsSettled_ || !Rigidbody) return;
    // This has to come before the push, because a kinematic body doesn't respond to forces.
    // Nothing here turns kinematic on again afterwards.
    if (SetKinematicOff) Rigidbody->SetKinematic(false);
    if (IsRelative) {
      Rigidbody->AddRelativeForce(Force, ForceMode);
    } else {
      Rigidbody->AddForce(Force, ForceMode);
    }
    // Set last, once the force has gone in. From then on a resumed or looped clip leaves at the
    // first check.
    IsSettled_ = true;
  }

  bool IsSettled_ = false;
};

struct RigidbodySetKinematic {
  static void Describe(engine::Fields<RigidbodySetKinematic>& fields) {
    fields.Add("_Rigidbody", &RigidbodySetKinematic::Rigidbody);
    fields.Add("_IsKinematic", &RigidbodySetKinematic::IsKinematic);
  }

  // Looked up at play time. While it leads to no body, the clip does nothing and stays unsettled.
  engine::Exposed<engine::Rigidbody> Rigidbody;
  bool IsKinematic = false;
};

class RigidbodySetKinematicBehaviour : public engine::Behaviour<RigidbodySetKinematic> {
  void OnPlay() override {
    if (IsSettled_ || !Rigidbody) return;
    // Works in both directions: true freezes the body, and the default false releases it. The
    // clip's end doesn't restore the earlier state.
    Rigidbody->SetKinematic(IsKinematic);
    IsSettled_ = true;
  }

  bool IsSettled_ = false;
};

namespace CommonTracks {
struct RigidbodyAddForceTrack : engine::TrackOf<RigidbodyAddForceBehaviour> {};
struct RigidbodySetKinematicTrack : engine::TrackOf<RigidbodySetKinematicBehaviour> {};
}  // namespace CommonTracks

}  // namespace game
