/*
 * Hands the types of this game to the engine's registry, grouped by the area they come from. A new
 * type needs its header included here and its name in one of the calls.
 */
#include "game/shogi/register.h"

#include "game/shogi/acting/character_action_controller.h"
#include "game/shogi/acting/spectator_controller.h"
#include "game/shogi/presenter.h"
#include "game/shogi/scripting/shogi_actions.h"
#include "game/shogi/scripting/shogi_clips.h"
#include "game/shogi/table/piece_clearer.h"
#include "game/shogi/table/user_input.h"

namespace game::shogi {

// The directive lets the calls use names from game::DobutsuShogi, a sibling of the namespace that
// Register itself is in.
void Register(engine::Registry& registry) {
  using namespace DobutsuShogi;
  registry.Add<Presenter, AISettings, DobutsuShogiView, DobutsuShogiVoiceTableSO>();
  registry.Add<PieceObject, BoardObject, CapturedPieces, PieceClearer, UserInput>();
  registry.Add<CharacterActionController, SpectatorController>();
  registry.Add<DobutsuShogiPlay, DobutsuShogiGetResult, DobutsuShogiEndAfterEvent,
               DobutsuShogiChangeVoiceTable>();
  registry.Add<DobutsuShogiTracks::DobutsuShogiMovePieceTrack,
               DobutsuShogiTracks::DobutsuShogiSetKinematicPiecesTrack>();
}

}  // namespace game::shogi
