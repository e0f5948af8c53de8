#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/prelude.h"

namespace game {

/// Finds a character's bones by name. It sits on the root of the skeleton.
class SkeletonRoot : public engine::Component {
 public:
  static void Describe(engine::Fields<SkeletonRoot>& fields);

  /// A cached bone of that name, else the first in a pre-order walk from this object; none if there is none.
  Ref<Object> FindBone(std::string_view bone_name) const;

 private:
  void OnCreate() override;

  std::vector<Ref<Object>> InitialCacheBones_;
  std::map<std::string, Ref<Object>, std::less<>> CachedBones_;
};

}  // namespace game
