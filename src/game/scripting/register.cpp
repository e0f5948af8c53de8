/*
 * Enters the types of the scripting code in the engine's registry, all in one function. They are
 * passed as template arguments, so a misspelt name or a lacking include fails at compile time.
 * Clips go in by way of their tracks: PlayBGMTrack leads through its template argument to
 * PlayBGMPlayable and its behaviour. Components come near the top, the tracks of two namespaces
 * follow, and after them types such as WaitTimeline that a state machine runs.
 */
#include "game/scripting/register.h"

#include "game/scripting/actions/advanced_rotate.h"
#include "game/scripting/actions/animator_actions.h"
#include "game/scripting/actions/debug_set_fsm_variable.h"
#include "game/scripting/actions/find_actions.h"
#include "game/scripting/actions/general_actions.h"
#include "game/scripting/actions/material_actions.h"
#include "game/scripting/actions/rigidbody_actions.h"
#include "game/scripting/actions/sound_agent_actions.h"
#include "game/scripting/actions/wait_minimum_distance.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/bridge/hand_over_actions.h"
#include "game/scripting/clips/move_transform.h"
#include "game/scripting/clips/object_clips.h"
#include "game/scripting/clips/rigidbody_clips.h"
#include "game/scripting/clips/transform_recorder.h"
#include "game/scripting/sound/bgm_clips.h"
#include "game/scripting/sound/effect_clips.h"
#include "game/scripting/sound/voice_clips.h"
#include "game/scripting/timelines/inheritable_control_playable_asset.h"
#include "game/scripting/timelines/playable_director_bugfix_patch.h"
#include "game/scripting/timelines/playable_director_state.h"
#include "game/scripting/timelines/timeline_actions.h"
#include "game/scripting/trophies/trophy_clips.h"

namespace game::scripting {

void Register(engine::Registry& registry) {
  registry.Add<FsmToTimelineVariables, PlayableDirectorBugfixPatch, PlayableDirectorState>();
  registry.Add<TransformRecorder, DebugSetFSMBoolVariable, DebugSetFSMIntVariable>();

  using namespace CommonTracks;
  registry.Add<ActivateSceneObjectPlayableTrack, DestroySceneObjectPlayableTrack, FSMSendEventTrack>();
  registry.Add<MoveTransformTrack, RigidbodyAddForceTrack, RigidbodySetKinematicTrack>();
  // InheritableControlTrack is declared in game itself, not in CommonTracks, and is found because
  // game encloses this namespace.
  registry.Add<PlayTimelineTrack, InheritableControlTrack>();
  // The tracks only. The recorder that PlayTransformRecorderTrack switches is a component and is
  // entered above.
  registry.Add<PlayTransformRecorderTrack, RecordTransformTrack>();
  registry.Add<UpdateTrophyTrack, SetTrophyScreenshotForPS4Track>();

  using namespace SoundTracks;
  // Both using directives are in force from here to the end of the function, so a name declared in
  // both track namespaces would be ambiguous.
  registry.Add<PlayBGMTrack, StopBGMTrack, PlaySETrack, PlaySoundAgentTrack>();
  registry.Add<PlayVoiceTrack, PlayMultiLanguageVoiceTrack>();

  // Despite its name SetMuteTimelineTrack is no track but an action, which is why it stands here
  // and not with the clips.
  registry.Add<PlayTimelineAction, WaitTimeline, SetMuteTimelineTrack>();
  registry.Add<AddTimelineVariable, TimelineSetReferenceValue, TimelineSetReferenceVideoClip>();
  registry.Add<SoundAgentPlay, SoundAgentStop, FindDifferentSuffixNumberObject, FindObjectByNameInScene>();
  registry.Add<WaitMinimumDistance, SceneObjectIsActive, ClearSceneUpdate, SetTrophyScreenshotForPS4>();
  registry.Add<AdvancedActivateSceneObject, AdvancedRandomBool, AdvancedRotate>();
  registry.Add<AdvancedSetAnimatorBool, AdvancedSetAnimatorTrigger>();
  registry.Add<AdvancedGetAnimatorCurrentStateInfoIsName>();
  registry.Add<AdvancedAddForce, AdvancedSetDrag, AdvancedSetIsKinematic>();
  registry.Add<AdvancedSetMaterialFloat, AdvancedSetMaterialVector3>();
}

}  // namespace game::scripting
