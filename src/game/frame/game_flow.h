#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/frame/registered.h"

namespace engine {
class PlayableDirector;
}

namespace game {

/// What the lower folders ask of the game manager.
class GameFlow : public Registered<GameFlow> {
 public:
  /// The area being played; "" before the first one and in a scene that is no area.
  virtual std::string_view AreaName() const = 0;
  /// The area or group that the area table names for an exit ("" for an exit that leads nowhere); none for
  /// an area that is not in the table.
  virtual std::optional<std::string> ExitTarget(std::string_view area_name, std::int32_t exit_no) const = 0;

  /// Fades the music that plays out over a second, and starts `id`.
  virtual void PlayBGM(const std::string& id, float volume, bool loop, float fade_in_time) = 0;
  virtual void StopBGM(float fade_out_time) = 0;

  // These do nothing, or answer false, without a monitor room.
  virtual bool IsMonitorDemoPlaying() const = 0;
  virtual void BindDisplaysToTimeline(engine::PlayableDirector& director) = 0;
  virtual void SetResolverReferences(engine::PlayableDirector& director) = 0;

 protected:
  ~GameFlow() = default;
};

}  // namespace game
