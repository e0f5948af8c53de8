/*
 * Hands the debug module's component types and its one timeline track to the engine's registry, in
 * groups for the manager, the pages, the testers and the editing tools. The base class DebugPage
 * is not listed, only the pages derived from it.
 */
#include "game/debug/register.h"

#include "game/debug/debug_manager.h"
#include "game/debug/development/debug_move_transform.h"
#include "game/debug/development/editor_tools.h"
#include "game/debug/development/short_locomotion_move_test.h"
#include "game/debug/development/testers.h"
#include "game/debug/pages/debug_page_area_teleporter.h"
#include "game/debug/visualisers/debug_pointer_event_collider.h"
#include "game/debug/visualisers/debug_sound_view_label.h"

namespace game::debug {

void Register(engine::Registry& registry) {
  registry.Add<DebugManager, DebugRoot, DebugPointerEventCollider, DebugSoundViewLabel>();
  registry.Add<DebugPageLog, DebugPageAI, DebugPageGesture, DebugPageFootstep, DebugPageController>();
  registry.Add<DebugPageUserDataMonitor, DebugPageTrophyProgress, DebugPageAreaTeleporter>();
  registry.Add<ShortLocomotionMoveTest, SmoothLookAtTester, TestLipSync, TestTitleScene>();
  registry.Add<MocapAssistant, MeasureDistanceTool, PlayerPatientDebugTool, DobutsuShogiCleanTester>();
  // The track alone is named here: it refers to its behaviour through TrackOf, and the behaviour
  // to its data.
  registry.Add<DebugTracks::DebugMoveTransformTrack>();
}

}  // namespace game::debug
