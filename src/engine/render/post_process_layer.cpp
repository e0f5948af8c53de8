/*
 * Bakes a colour grade into a small table, so that shaders can grade with a texture read.
 * LookUpTable remembers the grade it baked last and does the work again only when a setting
 * differs.
 */
#include "engine/render/post_process_layer.h"

namespace engine {
namespace {

// Shaders/Include/Surface.glsl reads the table with the same two numbers.
constexpr int TableSize = 32;
constexpr float Brightest = 4;

// The cube is laid out as 32 slices side by side: red runs within a slice, blue picks the slice,
// green the row. Squaring spaces the entries closer in the dark: halfway along stands for 1, not
// 2.
void Bake(const ColorGrade& grade, ImageData& table) {
  table.Width = TableSize * TableSize;
  table.Height = TableSize;
  table.Pixels.clear();
  for (int green = 0; green < TableSize; ++green) {
    for (int column = 0; column < table.Width; ++column) {
      const Vector3 root = Vector3(column % TableSize, green, column / TableSize) / (TableSize - 1.0f);
      const Vector3 graded = grade.Apply(root * root * Brightest);
      for (const float channel : {graded.r, graded.g, graded.b, 1.0f}) {
        table.Pixels.push_back(static_cast<uint8_t>(std::lround(LinearToSrgb(Clamp01(channel)) * 255)));
      }
    }
  }
}

}  // namespace

Vector3 ColorGrade::Apply(Vector3 color) const {
  constexpr float MiddleGrey = 0.18f;
  constexpr float Knee = 0.6f;
  color *= Vector3(Filter.ToVector()) * std::exp2(Exposure);
  const Vector3 grey(Dot(color, {0.2126f, 0.7152f, 0.0722f}));
  // Saturation above 1 can push a channel below zero, which the power below could not take.
  color = glm::max(LerpUnclamped(grey, color, Saturation), 0.0f);
  // Contrast pivots on middle grey: 0.18 stays 0.18.
  color = glm::pow(color / MiddleGrey, Vector3(Contrast)) * MiddleGrey;
  // Up to 0.6 nothing changes; above, values bend towards 1 without reaching it, so 1 becomes 0.8.
  const Vector3 over = glm::max(color - Knee, 0.0f);
  return color - over + over / (1.0f + over / (1 - Knee));
}

void PostProcessLayer::Describe(Fields<PostProcessLayer>& fields) {
  fields.Add("exposure", &PostProcessLayer::Exposure);
  fields.Add("filter", &PostProcessLayer::Filter);
  fields.Add("contrast", &PostProcessLayer::Contrast).Range(0.1f, 4);
  fields.Add("saturation", &PostProcessLayer::Saturation).Range(0, 4);
}

const std::shared_ptr<Texture>& PostProcessLayer::LookUpTable() {
  const ColorGrade& grade = *this;
  if (Baked_ != grade) {
    Baked_ = grade;
    Bake(grade, *Cells_);
    Table_->Write(Cells_);
  }
  return Table_;
}

}  // namespace engine
