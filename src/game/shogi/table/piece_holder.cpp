/*
 * Registers pieces on numbered places and works out, without moving them, how they should lie
 * there.
 */
#include "game/shogi/table/piece_holder.h"

#include "engine/core/random.h"

namespace game::DobutsuShogi {

void PieceHolder::SetKinamticToPieces(bool is_kinematic) {
  for (const Ref<PieceObject>& object : PieceObjects_) {
    if (object && object->GetRigidbody()) object->GetRigidbody()->SetKinematic(is_kinematic);
  }
}

// The index is used unchecked, so it must be a place. Registration comes first and holds even when
// the object keeps its present pose for want of a locator.
PiecePose PieceHolder::Place(PieceObject& object, int32_t index, bool keep_transform, Jitter jitter) {
  PieceObjects_[index] = &object;
  if (!keep_transform && !Locators_[index]) Log::Error("{0}: place {1} has no locator", Name(), index);
  if (keep_transform || !Locators_[index]) return PiecePose::Of(object.Owner());

  const auto up_to = [](float limit) { return engine::Random::Range(-limit, limit); };
  // With no offset in y the piece stays at its locator's height.
  const Vector3 offset{up_to(jitter.Offset), 0, up_to(jitter.Offset)};
  const Piece& piece = *object.BindPiece();
  // A promoted piece of Player 2, for example, gets 180 degrees about y and 180 about z.
  const Quaternion facing = engine::Euler(0, piece.Player1Piece() ? 0 : 180, piece.IsPromotion() ? 180 : 0);
  return {Locators_[index]->Position() + offset, facing * engine::Euler(0, up_to(jitter.Angle), 0)};
}

void PieceHolder::CheckSize(std::vector<Ref<Object>>& list, std::string_view warning) const {
  if (list.size() == PieceObjects_.size()) return;
  Log::Warning(warning, PieceObjects_.size());
  list.assign(PieceObjects_.size(), nullptr);
}

}  // namespace game::DobutsuShogi
