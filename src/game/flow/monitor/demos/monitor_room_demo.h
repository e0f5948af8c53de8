#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/reference_value.h"
#include "game/frame/prelude.h"

namespace game {

class AssetBundleLoader;
class MonitorRoom;

/// What a stay in the monitor room is for. The caller makes it, and the room releases it on leaving.
class MonitorRoomDemoParam {
 public:
  virtual ~MonitorRoomDemoParam() = default;
  /// Lets go of what it names in the scenes.
  virtual void Release() { ExitTransform = nullptr; }

  Ref<Object> ExitTransform;          ///< Where the view goes on leaving. Without one it stays in the room.
  bool IsRevertFunctionMask = false;  ///< Whether leaving gives the player's functions back.
};

/// What plays during a stay in the monitor room. It announces its end by deactivating its own object.
/// Deactivated from outside, it stops where it is and tidies nothing up.
class MonitorRoomDemo : public engine::Component {
 public:
  /// A demo does not start with a parameter of another demo's kind, or with null.
  virtual void Play(const MonitorRoomDemoParam* /*param_base*/, MonitorRoom& /*monitor_room*/) { End(); }
  virtual void Abort() { End(); }
  virtual bool IsLoading() const { return false; }

  /// Loads movies, one after the other, into the table under their names. One that is missing is left out.
  static engine::Sequence LoadVideos(Ref<AssetBundleLoader> loader, std::string video_clip_name,
                                     std::vector<std::string> additional_video_clip_names,
                                     std::shared_ptr<engine::ReferenceTable> ref_table);

 protected:
  void End() { Owner().SetActive(false); }
};

}  // namespace game
