/*
 * Lists a piece's parts for the engine, switches its effects through animator bools and puts it
 * into a given pose.
 */
#include "game/shogi/table/piece_object.h"

namespace game::DobutsuShogi {

void PieceObject::Describe(engine::Fields<PieceObject>& fields) {
  fields.Add("_PieceKind", &PieceObject::PieceKind_);
  fields.Add("_PortableObject", &PieceObject::PortableObject_).Required();
  fields.Add("_Rigidbody", &PieceObject::Rigidbody_);
  fields.Add("_PieceEffectAnimator", &PieceObject::PieceEffectAnimator_)
      .Note("has the bools Select, Look and CanCapture");
}

void PieceObject::SetEffect(engine::ParameterId effect, bool active) {
  // For a piece without an animator the three SetActive methods do nothing.
  if (PieceEffectAnimator_) PieceEffectAnimator_->SetBool(effect, active);
}

void PiecePose::ApplyTo(Object& object) const {
  object.SetPosition(Position);
  object.SetLocalRotation(Rotation);
}

}  // namespace game::DobutsuShogi
