// Replays arbitrary text as a game record. Whatever was accepted must replay from its own record, and undo to
// the first position.

#include <cstdlib>

#include "engine/core/log.h"
#include "game/shogi/rules/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace game::DobutsuShogi;
  constexpr uint64_t FirstPosition = 0x0000312040090768;
  engine::Log::SetEnabled(false);

  Model played, replayed;
  played.SetupGame(true, {reinterpret_cast<const char*>(data), size});
  replayed.SetupGame(true, played.GetRecordString());
  if (replayed.GetRecordString() != played.GetRecordString()) std::abort();
  while (played.GetMoveHistoryCount() > 0) played.Undo();
  if (State::CreateStateHash(played.GetAllPieces(), played.IsPlayer1Turn()) != FirstPosition) std::abort();
  return 0;
}
