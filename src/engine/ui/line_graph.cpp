/*
 * Keeps a queue of points per line and turns it into positions for a child's line renderer.
 * AddLine makes the child and returns the index that AddPoint takes.
 */
#include "engine/ui/line_graph.h"

namespace engine {

void LineGraph::Describe(Fields<LineGraph>& fields) {
  fields.Add("size", &LineGraph::Size_);
  fields.Add("span", &LineGraph::Span_).Note("the values that fit: across, and up from the middle");
}

size_t LineGraph::AddLine(std::string name, Color color) {
  auto& drawn = Object::Create(std::move(name), &Owner()).AddComponent<LineRenderer>();
  drawn.SetStartColor(color);
  drawn.SetEndColor(color);
  drawn.SetWidthMultiplier(2);
  drawn.SetPositionCount(0);
  Lines_.push_back({drawn});
  return Lines_.size() - 1;
}

void LineGraph::AddPoint(size_t line, float step, float value) {
  // Written as a negation so that a NaN span is refused too.
  if (line >= Lines_.size() || !(Span_.x > 0 && Span_.y > 0)) return;
  auto& [drawn, points] = Lines_[line];
  // The first point sits at 0, whatever its step.
  points.emplace_back(points.empty() ? 0 : points.back().x + step, value);
  while (points.back().x - points.front().x > Span_.x) points.pop_front();

  drawn->SetPositionCount(points.size());
  // Dropping the first point shifts the others, so all are placed anew. With a span of 1, a value
  // of 0.5 lies a quarter of the height above the middle; values beyond the span stay on the edge.
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 share{(points[i].x - points.front().x) / Span_.x - 0.5f,
                        Clamp(points[i].y / Span_.y, -1, 1) / 2};
    drawn->SetPosition(i, Vector3(share * Size_, 0));
  }
}

}  // namespace engine
