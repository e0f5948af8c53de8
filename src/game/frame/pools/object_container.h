#pragma once

#include <vector>

#include "game/frame/prelude.h"

namespace game {

/// The objects of a scene that level logic in other scenes may ask for by name. It sits on a top-level
/// object.
class ObjectContainer : public engine::Component {
 public:
  static void Describe(engine::Fields<ObjectContainer>& fields) {
    fields.Add("_Objects", &ObjectContainer::Objects_);
  }

  Ref<Object> FindByName(std::string_view object_name) const {
    for (const Ref<Object>& object : Objects_) {
      if (object && object->Name() == object_name) return object;
    }
    return nullptr;
  }

 private:
  std::vector<Ref<Object>> Objects_;
};

}  // namespace game
