/*
 * Lights a whole rope while at least one request for it is open. Nodes pass their requests to the
 * highlighter above them, which counts them and recolours all its nodes through their property
 * blocks. Stopping darkens the rope and destroys the nodes, so it cannot be lit again.
 */
#include "game/stage/ropes/rope_highlighter.h"

namespace game {
namespace {

constexpr Color DefaultEmissionColor = Color::Clear;

}  // namespace

void HighlightRopeNode::Describe(engine::Fields<HighlightRopeNode>& fields) {
  fields.Add("_RopeMesh", &HighlightRopeNode::RopeMesh_);
  fields.Add("_HighlightColor", &HighlightRopeNode::HighlightColor_);
  fields.Add("_EmissionColor", &HighlightRopeNode::EmissionColor_).Note("the shader property's name");
  fields.Handler("RequestHighlightOn", &HighlightRopeNode::RequestHighlightOn);
  fields.Handler("RequestHighlightOff", &HighlightRopeNode::RequestHighlightOff);
  fields.Handler("RequestHighlightStop", &HighlightRopeNode::RequestHighlightStop);
}

void HighlightRopeNode::OnStart() {
  if (!RopeMesh_) return Log::Warning("HighlightRopeNode={0}: it has no mesh", Name());
  RopeMesh_->SetPropertyBlock(MaterialProperty_);
  if (EmissionColor_.empty()) {
    Log::Warning("HighlightRopeNode={0}：MeshのEmissionColorプロパティ名が設定されていません。", Name());
  }
}

void HighlightRopeNode::RequestHighlightOn() { Request(&RopeHighlighter::HighlightOn); }
void HighlightRopeNode::RequestHighlightOff() { Request(&RopeHighlighter::HighlightOff); }
void HighlightRopeNode::RequestHighlightStop() { Request(&RopeHighlighter::HighlightStop); }

void HighlightRopeNode::Request(void (RopeHighlighter::*operation)()) {
  // The link is made in RopeHighlighter::OnStart, so a request before that only warns.
  if (!Highlighter_) return Log::Warning("HighlightRopeNode={0}：Highlighterが設定されていません", Name());
  (*Highlighter_.*operation)();
}

void HighlightRopeNode::ChangeRopeMaterialColor(bool is_highlight) {
  MaterialProperty_.SetColor(EmissionColor_, is_highlight ? HighlightColor_ : DefaultEmissionColor);
  if (RopeMesh_) RopeMesh_->SetPropertyBlock(MaterialProperty_);
}

void RopeHighlighter::OnStart() {
  RequestCount_ = 0;
  NodeList_ = Owner().GetComponentsInChildren<HighlightRopeNode>();
  for (const Ref<HighlightRopeNode>& node : NodeList_) node->SetHighlighter(this);
}

void RopeHighlighter::HighlightOn() {
  // Only the first request changes the colour. Two requests on bring the count to 2; one off
  // leaves 1 and the rope lit, and the second brings 0 and darkens it.
  if (RequestCount_++ == 0) Show(true);
}

void RopeHighlighter::HighlightOff() {
  if (--RequestCount_ <= 0) Show(false);
}

void RopeHighlighter::HighlightStop() {
  RequestCount_ = 0;
  // Must come before the nodes go, since they are what resets the mesh colour.
  Show(false);
  for (const Ref<HighlightRopeNode>& node : NodeList_) {
    if (node) node->Destroy();
  }
  NodeList_.clear();
}

void RopeHighlighter::Show(bool is_highlight) const {
  for (const Ref<HighlightRopeNode>& node : NodeList_) {
    // A node may have been destroyed since the list was gathered.
    if (node) node->ChangeRopeMaterialColor(is_highlight);
  }
}

}  // namespace game
