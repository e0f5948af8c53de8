#pragma once

#include <filesystem>

#include "engine/scene/asset.h"

namespace engine {

/// A movie file. Nothing of it is read until a player prepares it, so it is the player that finds it broken.
class VideoClip : public Asset {
 public:
  explicit VideoClip(std::filesystem::path file) : File_(std::move(file)) {}

  const std::filesystem::path& File() const { return File_; }

 private:
  std::filesystem::path File_;
};

}  // namespace engine
