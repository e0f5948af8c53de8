#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/characters/reference_resolver.h"

namespace engine {
class ParentConstraint;
}

namespace game {

/// When it starts, replaces a parent constraint's sources with a character's bones, found by name.
class ParentConstraintHelper : public engine::Component {
 public:
  struct Source {
    static void Describe(engine::Fields<Source>& fields);

    std::string BoneName;
    float Weight = 0;
  };
  using SourceList = std::vector<Source>;

  static void Describe(engine::Fields<ParentConstraintHelper>& fields);

  /// The headset's camera for "(CAMERA)" in any letter case; else none. It serves when no character is named.
  static Ref<Object> ResolveAliasBone(std::string_view bone_name);

 private:
  void OnStart() override;

  Ref<engine::ParentConstraint> Target_;
  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  SourceList Sources_;
};

}  // namespace game
