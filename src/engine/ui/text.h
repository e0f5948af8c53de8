#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Text in the world, in any script that the font has. Lengths are in its object's units.
class Text : public Graphic {
 public:
  static void Describe(Fields<Text>& fields);

  const std::string& GetText() const { return Text_; }
  /// UTF-8. Setting the text that it already shows costs nothing.
  void SetText(std::string_view text);
  /// Where lines wrap; 0 for nowhere.
  float Width() const { return Width_; }
  void SetWidth(float width);

  void OnFieldsWritten() override { BuiltGeneration_.reset(); }

 private:
  void OnCreate() override;
  const Mesh& Shape() const override;
  std::string_view DefaultMaterial() const override {
    return IsOverlay() ? "Materials/TextOverlay" : "Materials/Text";
  }
  void Build(Font& font) const;

  std::string Text_;
  float Size_ = 0.1f;  // of an em
  float Width_ = 0;
  float Height_ = 0;  // the letters shrink until the block fits; 0 for no limit
  float LineSpacing_ = TextStyle().LineSpacing;
  TextAlignment Alignment_ = TextAlignment::Center;
  TextAnchor Anchor_ = TextAnchor::Middle;

  mutable Mesh Letters_;
  mutable std::optional<uint32_t> BuiltGeneration_;  // the font's; none while the letters are out of date
};

}  // namespace engine
