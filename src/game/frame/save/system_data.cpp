#include "game/frame/save/system_data.h"

#include <algorithm>

#include "game/frame/framework.h"
#include "game/frame/save/user_data.h"

namespace game {
namespace {

std::int32_t SystemData::* VolumeField(Const::SoundVolumeCategory category) {
  switch (category) {
    case Const::SoundVolumeCategory::BGM: return &SystemData::BGMVolume;
    case Const::SoundVolumeCategory::SE: return &SystemData::SEVolume;
    case Const::SoundVolumeCategory::Voice: return &SystemData::CVVolume;
  }
  return nullptr;
}

/// Drops the fraction. Negative times and NaN are 0; times too long to hold are the longest that can be.
std::int64_t WholeSeconds(float seconds) {
  if (seconds >= 0x1p63f) return std::numeric_limits<std::int64_t>::max();
  return seconds > 0 ? static_cast<std::int64_t>(seconds) : 0;
}

}  // namespace

void UserMetaData::UpdateMetaData(const UserData& data) {
  AreaName = data.CurrentAreaInfo ? data.CurrentAreaInfo->AreaName : "";
  const auto framework = Framework::Instance();
  const std::int64_t played = framework ? WholeSeconds(framework->ProgressTimer()) : 0;
  // A slot counts as used by its play time, so the first save records at least a second.
  ProgressTime = IsValid() ? SaturatingAdd(ProgressTime, played) : std::max<std::int64_t>(played, 1);
  if (framework) framework->ProgressTimerReset();
}

std::int32_t SystemData::GetVolume(Const::SoundVolumeCategory category) const {
  const auto field = VolumeField(category);
  return field ? this->*field : -1;
}

void SystemData::SetVolume(std::int32_t volume, Const::SoundVolumeCategory category) {
  if (const auto field = VolumeField(category)) this->*field = std::clamp(volume, 0, MaxVolume);
}

}  // namespace game
