#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"

namespace engine {

/// Plots named, coloured lines in its object's plane. A line that outgrows the graph scrolls to the left.
class LineGraph : public Component {
 public:
  static void Describe(Fields<LineGraph>& fields);

  /// Answers the line's index. The line is drawn by a child object of that name.
  size_t AddLine(std::string name, Color color);
  /// Appends a point `step` to the right of the line's last one, in the graph's own units.
  void AddPoint(size_t line, float step, float value);

 private:
  struct Line {
    Ref<LineRenderer> Drawn;
    std::deque<Vector2> Points;
  };

  Vector2 Size_{1, 1};   // metres, centred on the object
  Vector2 Span_{10, 1};  // the graph's units that fit into that: across, and up from the middle
  std::vector<Line> Lines_;
};

}  // namespace engine
