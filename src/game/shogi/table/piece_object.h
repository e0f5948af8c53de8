#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/util/portable_object.h"
#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {

/// One of the eight things on the table. Each layout binds it to a piece of its kind.
class PieceObject : public engine::Component {
 public:
  static void Describe(engine::Fields<PieceObject>& fields);

  Const::PieceKind PieceKind() const { return PieceKind_; }
  Ref<PortableObject> GetPortableObject() const { return PortableObject_; }
  Ref<engine::Rigidbody> GetRigidbody() const { return Rigidbody_; }

  const std::shared_ptr<Piece>& BindPiece() const { return BindPiece_; }
  bool IsFree() const { return !BindPiece_; }
  void Bind(std::shared_ptr<Piece> piece) { BindPiece_ = std::move(piece); }
  void Unbind() { BindPiece_.reset(); }

  void SetActiveSelectEffect(bool active) { SetEffect("Select", active); }
  void SetActiveLookEffect(bool active) { SetEffect("Look", active); }
  void SetActivePossibleCatch(bool active) { SetEffect("CanCapture", active); }

 private:
  void SetEffect(engine::ParameterId effect, bool active);

  Const::PieceKind PieceKind_ = Const::PieceKind::Invalid;
  Ref<PortableObject> PortableObject_;
  Ref<engine::Rigidbody> Rigidbody_;
  Ref<engine::Animator> PieceEffectAnimator_;
  std::shared_ptr<Piece> BindPiece_;
};

/// Where a piece object is to lie.
struct PiecePose {
  /// As the object lies now.
  static PiecePose Of(const Object& object) { return {object.Position(), object.LocalRotation()}; }
  void ApplyTo(Object& object) const;

  Vector3 Position;     ///< In the world.
  Quaternion Rotation;  ///< Local: the pieces' parent faces the way that Player 1 does.
};

}  // namespace game::DobutsuShogi
