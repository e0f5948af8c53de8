#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A panel or a picture, centred on its object. Images of one size and picture share a draw call.
class Image : public Graphic {
 public:
  enum class Form {
    Rectangle,
    Surround,  ///< A box as deep as it is wide, seen from inside: a veil over the whole view.
  };

  static void Describe(Fields<Image>& fields);

  void OnFieldsWritten() override { Mesh_.reset(); }

 private:
  void OnCreate() override;
  const Mesh& Shape() const override;
  std::string_view DefaultMaterial() const override {
    return IsOverlay() ? "Materials/ImageOverlay" : "Materials/Image";
  }

  Vector2 Size_{1, 1};
  float CornerRadius_ = 0;
  Form Form_ = Form::Rectangle;
  std::shared_ptr<Texture> Texture_;

  mutable std::shared_ptr<const Mesh> Mesh_;
};

}  // namespace engine
