/*
 * Turns a string into a mesh of one quad per visible glyph, and only when the mesh is asked for.
 * The setters merely clear BuiltGeneration_; Shape compares it with the font's generation and
 * calls Build if they differ. So a changed text and a restarted atlas take the same path.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float Lift = -0.002f;  // towards the reader, clear of an image on the same plane
constexpr float ShrinkStep = 0.92f;
constexpr float SmallestShare = 0.3f;  // of the size that was asked for

void AppendGlyph(const Glyph& glyph, float size, MeshData& data) {
  for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    // The corners count downwards but y points up, hence the -1; `size` turns ems into the
    // object's units.
    data.Positions.emplace_back((glyph.TopLeft + corner * glyph.Size * Vector2(1, -1)) * size, Lift);
    data.Uvs.push_back(glyph.UvTopLeft + corner * glyph.UvSize);
  }
  CloseQuad(data);
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
  fields.Add("text", &Text::Text_);
  // Must stay above zero, as Build divides the width by it.
  fields.Add("size", &Text::Size_).Range(0.0001f, 1000).Note("the height of a full-width character");
  fields.Add("width", &Text::Width_).Note("where lines wrap; 0 for nowhere");
  fields.Add("height", &Text::Height_).Note("the letters shrink to fit; 0 for no limit");
  fields.Add("lineSpacing", &Text::LineSpacing_);
  fields.Add("align", &Text::Alignment_);
  fields.Add("anchor", &Text::Anchor_);
  fields.Inherit<Graphic>();
  fields.Shorthand("text");
  fields.Handler("SetText", &Text::SetText);
}

void Text::SetText(std::string_view text) {
  if (Text_ == text) return;
  Text_ = text;
  BuiltGeneration_.reset();
}

void Text::SetWidth(float width) {
  Width_ = width;
  BuiltGeneration_.reset();
}

void Text::OnCreate() {
  Graphic::OnCreate();
  EditPropertyBlock().SetTexture("_Glyphs", Global<Font>().Atlas());
}

const Mesh& Text::Shape() const {
  Font& font = Global<Font>();
  // An empty optional differs from any generation, so a reset forces a build.
  if (BuiltGeneration_ != font.Generation()) {
    // Noted first: should the atlas start afresh on the way, the next call builds again.
    BuiltGeneration_ = font.Generation();
    Build(font);
  }
  return Letters_;
}

void Text::Build(Font& font) const {
  const auto lay_out = [&](float size) {
    return LayOutText(Text_, font, {Width_ / size, LineSpacing_, Alignment_, Anchor_});
  };
  float size = Size_;
  TextLayout layout = lay_out(size);
  // Smaller letters also wrap later, so each try lays the text out again. Two lines at size 0.1
  // are 2.6 ems, or 0.26 high; a limit of 0.25 is met after one step, at 0.2392. The loop ends
  // after 15 steps at most, at 0.286 of the size, even if the block is still too high.
  while (Height_ > 0 && layout.Size.y * size > Height_ && size > Size_ * SmallestShare) {
    size *= ShrinkStep;
    layout = lay_out(size);
  }

  MeshData& data = Letters_.Edit();
  Clear(data);
  for (const Glyph& glyph : layout.Glyphs) AppendGlyph(glyph, size, data);
}

}  // namespace engine
