/*
 * Hands the engine's registry the types of the monitor room in a single call: the room and its
 * displays, the demos, the events, the scripting actions and the timeline tracks.
 */
#include "game/flow/monitor/register_monitor.h"

#include "game/flow/monitor/demos/monitor_room_demo_area_change.h"
#include "game/flow/monitor/demos/monitor_room_demo_credit.h"
#include "game/flow/monitor/demos/monitor_room_demo_intro.h"
#include "game/flow/monitor/demos/monitor_room_demo_multi_monitor_video.h"
#include "game/flow/monitor/monitor_room_replacement.h"
#include "game/flow/monitor/scripting/demo_actions.h"
#include "game/flow/monitor/scripting/event_scripting.h"
#include "game/flow/monitor/scripting/get_credit_video_data.h"
#include "game/flow/monitor/scripting/monitor_clips.h"

namespace game::flow {

// A new type needs its header included above and a place in the Add call for its kind. The using
// directive lets names from CommonTracks stand here unqualified.
void RegisterMonitorRoom(engine::Registry& registry) {
  using namespace CommonTracks;
  registry.Add<MonitorRoom, MonitorRoomReplacement, MonitorRoomDisplay, AdvancedVideoPlayer>();
  registry.Add<MonitorRoomDemoAreaChange, MonitorRoomDemoPlayVideo, MonitorRoomDemoMultiMonitorVideo,
               MonitorRoomDemoIntro, MonitorRoomDemoCredit>();
  registry.Add<MonitorRoomEvent, MonitorRoomDemoByEvent, GameOverMonitorMode>();
  registry.Add<PlayMonitorRoomDemo, ExitMonitorRoom, GetCreditVideoData, MonitorRoomEventChangeCamera,
               MonitorRoomEventEndEvent>();
  registry.Add<PrepareVideoPlayerTrack, PlayVideoPlayerTrack, ChangeMonitorRoomDisplayTrack,
               GameOverMonitorModeChangeCameraTrack>();
}

}  // namespace game::flow
