// The clips of the table's set-up and clean-up timelines.
#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/shogi/table/dobutsu_shogi_view.h"

namespace game {

/// The acting character holds the piece that belongs on a cell for as long as the clip lasts.
struct DobutsuShogiMovePiece {
  static void Describe(engine::Fields<DobutsuShogiMovePiece>& fields);

  engine::Exposed<DobutsuShogi::DobutsuShogiView> View;
  int32_t BoardIndex = 0;
};

class DobutsuShogiMovePieceBehaviour : public engine::Behaviour<DobutsuShogiMovePiece> {
  void OnPlay() override;
};

/// Holds the pieces of the board or of a stand still, or hands them to physics.
struct DobutsuShogiSetKinematicPieces {
  enum class Category { Captured1P = 1, Captured2P = 2, Board = 4 };

  static void Describe(engine::Fields<DobutsuShogiSetKinematicPieces>& fields);

  engine::Exposed<DobutsuShogi::DobutsuShogiView> View;
  Category TargetCategory{};
  bool IsKinematic = false;
};

class DobutsuShogiSetKinematicPiecesBehaviour : public engine::Behaviour<DobutsuShogiSetKinematicPieces> {
  void OnPlay() override;
};

namespace DobutsuShogiTracks {
struct DobutsuShogiMovePieceTrack : engine::TrackOf<DobutsuShogiMovePieceBehaviour> {};
struct DobutsuShogiSetKinematicPiecesTrack : engine::TrackOf<DobutsuShogiSetKinematicPiecesBehaviour> {};
}  // namespace DobutsuShogiTracks

}  // namespace game
