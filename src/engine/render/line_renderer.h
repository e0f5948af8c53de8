#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws a band through points, turned to face the viewer. u runs along it and v across.
class LineRenderer : public Renderer {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  /// In the object's space, unless `worldSpace` is set. An index that it lacks reads zero and is not written.
  Vector3 Position(size_t index) const { return index < Positions_.size() ? Positions_[index] : Vector3(); }
  Vector3 WorldPoint(size_t index) const;
  void SetPosition(size_t index, Vector3 position);
  size_t PositionCount() const { return Positions_.size(); }
  void SetPositionCount(size_t count) { Positions_.resize(count); }

  void SetStartColor(Color color) { StartColor_ = color; }
  void SetEndColor(Color color) { EndColor_ = color; }
  float WidthMultiplier() const { return WidthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { WidthMultiplier_ = multiplier; }

  const Mesh* Geometry(const Pose& viewer) override;

 protected:
  bool IsInWorldSpace() const override { return true; }
  Bounds GeometryBounds() const override;
  std::string_view DefaultMaterial() const override { return "Materials/Line"; }

 private:
  std::vector<Vector3> Positions_{Vector3(), Axis::Forward};
  bool UsesWorldSpace_ = false;
  float StartWidth_ = 0.01f;  // metres, whatever the object's scale
  float EndWidth_ = 0.01f;
  float WidthMultiplier_ = 1;
  Color StartColor_ = Color::White;
  Color EndColor_ = Color::White;
  Mesh Band_;
};

}  // namespace engine
