#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

struct ColorGrade {
  float Exposure = 0;  ///< Stops.
  Color Filter = Color::White;
  float Contrast = 1;
  float Saturation = 1;

  /// From linear scene colour, which may exceed 1, to linear display colour.
  Vector3 Apply(Vector3 color) const;
  bool operator==(const ColorGrade&) const = default;
};

/// While enabled, grades the colours of the camera on its object, through a table that the surfaces look up.
class PostProcessLayer : public Component, public ColorGrade {
 public:
  static void Describe(Fields<PostProcessLayer>& fields);

  /// Made again whenever the grade has changed.
  const std::shared_ptr<Texture>& LookUpTable();

 private:
  std::shared_ptr<Texture> Table_ = std::make_shared<Texture>();
  std::shared_ptr<ImageData> Cells_ = std::make_shared<ImageData>();
  std::optional<ColorGrade> Baked_;
};

}  // namespace engine
