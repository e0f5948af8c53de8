#pragma once

namespace engine {

/// The numbers are those that a material's "_SrcBlend" and "_DstBlend" take.
enum class BlendFactor { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };

enum class CullMode { Back, Off };

enum class StencilMode {
  Ignore,
  Mark,    ///< Marks the pixels that it draws.
  Inside,  ///< Draws on marked pixels only.
};

/// How a draw meets what is already in the target.
struct RenderState {
  BlendFactor SrcBlend = BlendFactor::One;
  BlendFactor DstBlend = BlendFactor::Zero;
  bool DepthTest = true;
  bool DepthWrite = true;
  CullMode Cull = CullMode::Back;
  StencilMode Stencil = StencilMode::Ignore;
  bool Reflected = false;  ///< The picture is a mirror image, so front faces wind the other way.
};

/// Lower queues are drawn first.
namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Last = 5000;
}  // namespace RenderQueue

}  // namespace engine
