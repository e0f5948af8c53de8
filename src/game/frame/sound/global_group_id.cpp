/*
 * Keeps one GroupId for each id string and draws from it, or from a temporary one when there is no
 * instance.
 */
#include "game/frame/sound/global_group_id.h"

namespace game {

void GlobalGroupId::Describe(engine::Fields<GlobalGroupId>& fields) {
  fields.Add("GroupIdKeysForDebug", &GlobalGroupId::GroupIdKeysForDebug_);
}

std::string GlobalGroupId::Resolve(std::string_view id) {
  if (const auto shared = Instance()) return shared->GetId(id);
  return GroupId(std::string(id)).GetRandom();
}

std::string GlobalGroupId::GetId(std::string_view id) {
  auto group = GroupIds_.find(id);
  // Created on first request; later requests find it and continue its round.
  if (group == GroupIds_.end()) group = GroupIds_.emplace(id, std::string(id)).first;
  return group->second.Get();
}

}  // namespace game
