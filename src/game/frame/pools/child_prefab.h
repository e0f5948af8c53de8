#pragma once

#include <memory>

#include "engine/assets/template.h"
#include "game/frame/prelude.h"

namespace game {

/// Remembers the template that its object was made from.
class ChildPrefab : public engine::Component {
 public:
  static void Describe(engine::Fields<ChildPrefab>& fields) {
    fields.Add("_SelfPrefab", &ChildPrefab::SelfPrefab_);
  }

  const std::shared_ptr<engine::Template>& SelfPrefab() const { return SelfPrefab_; }

 private:
  std::shared_ptr<engine::Template> SelfPrefab_;
};

}  // namespace game
