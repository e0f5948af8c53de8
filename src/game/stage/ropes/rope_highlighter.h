// A rope that glows as a whole while any of its meshes asks for it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/frame/prelude.h"

namespace game {

class RopeHighlighter;

/// One mesh of such a rope. Content binds its requests to the pointer's events.
class HighlightRopeNode : public engine::Component {
 public:
  static void Describe(engine::Fields<HighlightRopeNode>& fields);

  void RequestHighlightOn();
  void RequestHighlightOff();
  void RequestHighlightStop();

  void ChangeRopeMaterialColor(bool is_highlight);
  void SetHighlighter(Ref<RopeHighlighter> highlighter) { Highlighter_ = highlighter; }

 private:
  void OnStart() override;

  void Request(void (RopeHighlighter::*operation)());

  Ref<engine::MeshRenderer> RopeMesh_;
  Color HighlightColor_ = Color::White;
  std::string EmissionColor_;

  Ref<RopeHighlighter> Highlighter_;
  engine::PropertyBlock MaterialProperty_;
};

/// Counts the requests of the nodes that are active on and below its object when it starts.
class RopeHighlighter : public engine::Component {
 public:
  void HighlightOn();
  /// Each surplus call must be made up for by an On before the rope glows again.
  void HighlightOff();
  /// For good: the node components are destroyed.
  void HighlightStop();

 private:
  void OnStart() override;

  void Show(bool is_highlight) const;

  std::vector<Ref<HighlightRopeNode>> NodeList_;
  int32_t RequestCount_ = 0;
};

}  // namespace game
