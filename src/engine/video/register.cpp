/*
 * Makes the video player known to a registry and has .mp4 and .webm files become clips, which only
 * take the file's path.
 */
#include "engine/video/register.h"

#include "engine/scene/registry.h"
#include "engine/video/video_player.h"

namespace engine::video {

void Register(Registry& registry) {
  registry.Add<VideoPlayer>();
  for (const char* extension : {".mp4", ".webm"}) {
    registry.AddFormat(extension,
                       [](const AssetFile& source) { return std::make_shared<VideoClip>(source.File); });
  }
}

}  // namespace engine::video
