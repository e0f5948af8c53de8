#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/singleton_component.h"
#include "game/frame/sound/group_id.h"

namespace game {

/// One shared GroupId for each id string, so that all who play a family draw from the same round.
class GlobalGroupId : public SingletonComponent<GlobalGroupId> {
 public:
  static void Describe(engine::Fields<GlobalGroupId>& fields);

  /// The instance's GetId; with no instance, any member.
  static std::string Resolve(std::string_view id);

  /// The family's next member; an id with no range unchanged.
  std::string GetId(std::string_view id);
  /// Rooms call it when they are left, so that each starts fresh rounds.
  void Clear() { GroupIds_.clear(); }

 private:
  std::map<std::string, GroupId, std::less<>> GroupIds_;
  std::vector<std::string> GroupIdKeysForDebug_;  // for an inspector; never filled
};

}  // namespace game
