#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades the texts and images on its object and below. The alphas of nested groups multiply.
class CanvasGroup : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::Alpha_).Range(0, 1);
    fields.Handler("SetAlpha", &CanvasGroup::SetAlpha);
  }

  float Alpha() const { return Alpha_; }
  void SetAlpha(float alpha) { Alpha_ = Clamp01(alpha); }

 private:
  float Alpha_ = 1;
};

}  // namespace engine
