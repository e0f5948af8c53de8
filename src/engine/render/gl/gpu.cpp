/*
 * Carries out the engine's drawing on OpenGL ES. Meshes and textures are uploaded when first used
 * or changed, and programs are kept by source hash and variant. A picture runs from SetTarget
 * through Clear and Draw to Resolve, after which Present or Read can take it. State_ remembers the
 * current target, so that a draw does not sample the texture it draws into.
 */
#include "engine/render/gpu.h"

#include <map>
#include <string_view>

#include "engine/render/gl/mesh_copy.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_copy.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_source.h"

namespace engine {
namespace {

constexpr GLenum SrgbConversion = 0x8DB9;  // of GL_EXT_sRGB_write_control

bool DriverMentions(GLenum topic, std::string_view word) {
  return std::string_view(reinterpret_cast<const char*>(glGetString(topic))).find(word) !=
         std::string_view::npos;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

GLenum ToGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
  }
}

void Apply(const RenderState& state) {
  // One and Zero would write the source unchanged, so blending can stay off.
  Switch(GL_BLEND, state.SrcBlend != BlendFactor::One || state.DstBlend != BlendFactor::Zero);
  // While blending, the factors for alpha keep what the target already holds.
  glBlendFuncSeparate(ToGl(state.SrcBlend), ToGl(state.DstBlend), GL_ZERO, GL_ONE);
  // GL writes no depth while the depth test is off. A draw that writes without testing therefore
  // turns it on and lets everything pass with GL_ALWAYS.
  Switch(GL_DEPTH_TEST, state.DepthTest || state.DepthWrite);
  glDepthFunc(state.DepthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.DepthWrite);
  Switch(GL_CULL_FACE, state.Cull == CullMode::Back);
  // Front faces are clockwise, but every target is drawn top row first, which is upside down to GL.
  glFrontFace(state.Reflected ? GL_CW : GL_CCW);
  Switch(GL_STENCIL_TEST, state.Stencil != StencilMode::Ignore);
  // Mark writes the reference value 1 where the depth test passes too, and Inside then draws only
  // where the stencil holds 1.
  glStencilFunc(state.Stencil == StencilMode::Inside ? GL_EQUAL : GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, state.Stencil == StencilMode::Mark ? GL_REPLACE : GL_KEEP);
}

}  // namespace

struct Gpu::State {
  void BindTextures(const gl::Program& program, const PropertyStack& properties) {
    GLenum unit = GL_TEXTURE0;
    // Units are handed out in the order of Samplers(): the first sampler gets unit 0, the next
    // unit 1. A missing texture still uses up its unit, so the later ones stay in place.
    for (const PropertyId id : program.Samplers()) {
      glActiveTexture(unit++);
      const PropertyBlock* block = properties.Find(id);
      const Texture* texture = block ? block->GetTexture(id) : nullptr;
      gl::TextureCopy* copy = texture ? &Textures.Get(*texture) : nullptr;
      // A camera that sees its own picture sees it black: a target cannot be read while it is drawn into.
      if (copy && copy->IsFilled() && copy != Target) {
        copy->Bind();
      } else {
        // Unbinds whatever an earlier draw left on this unit.
        glBindTexture(GL_TEXTURE_2D, 0);
      }
    }
  }

  gl::CopyCache<gl::MeshCopy> Meshes;
  gl::CopyCache<gl::TextureCopy> Textures;
  std::map<std::pair<uint64_t, uint64_t>, gl::Program> Programs;  ///< By source and variant.
  // Points into Textures, whose entries keep their address as the map grows but not when they are
  // erased. Resolve clears it.
  const gl::TextureCopy* Target = nullptr;
  // Asked when State is constructed, so a GL context must be current by then.
  bool IsSoftware = DriverMentions(GL_RENDERER, "llvmpipe") || DriverMentions(GL_RENDERER, "softpipe");
  bool CanCopyUnconverted = DriverMentions(GL_EXTENSIONS, "GL_EXT_sRGB_write_control");
};

Gpu::Gpu() : State_(std::make_unique<State>()) {
  // Rows of pixels are tightly packed. With GL's default of 4, a row of 5 single bytes would be
  // read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  gl::MeshCopy::SetDefaultAttributes();
}

// Defined here because destroying the unique_ptr needs the complete State.
Gpu::~Gpu() = default;

bool Gpu::IsSoftware() const { return State_->IsSoftware; }

void Gpu::SetTarget(const RenderTexture& target) {
  gl::TextureCopy& copy = State_->Textures.Get(target);
  copy.BindAsTarget(target.Descriptor());
  State_->Target = &copy;
}

void Gpu::SetViewport(const Viewport& viewport) {
  glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
}

void Gpu::Clear(Color color) {
  // glClear obeys the depth mask, which the last draw may have left off.
  glDepthMask(GL_TRUE);
  glClearColor(color.R, color.G, color.B, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::Draw(const DrawCall& call) {
  // Constructs the program only for a new pair of hash and variant. An invalid one stays in the
  // map too, so later draws skip it without building it again.
  const gl::Program& program =
      State_->Programs.try_emplace({call.Source.Hash(), call.Variant}, call.Source, call.Variant)
          .first->second;
  if (!program.IsValid()) return;
  program.Use(call.Properties);
  State_->BindTextures(program, call.Properties);
  Apply(call.State);
  State_->Meshes.Get(call.Geometry).Draw(call.Part, call.Instances);
}

void Gpu::Resolve(const RenderTexture& target) {
  State_->Textures.Get(target).Resolve(target.Descriptor());
  // From here on the texture may be sampled by other draws.
  State_->Target = nullptr;
}

void Gpu::Present(const RenderTexture& source, const Viewport& from, uint32_t framebuffer, const Viewport& to,
                  Encoding encoding) {
  State_->Textures.Get(source).BindForReading(source.Descriptor());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // For sRGB the bytes go across as they are, since a window shows sRGB even where its format does not say
  // so.
  if (State_->CanCopyUnconverted && encoding == Encoding::Srgb) glDisable(SrgbConversion);
  const bool same_size = from.Width == to.Width && from.Height == to.Height;
  // The target's y runs from bottom to top reversed: with to.Y = 0 and a height of 100, source row
  // 0 goes to the edge at 100. That turns the picture, stored top row first, upright for GL. Equal
  // sizes need no filtering and are copied exactly.
  glBlitFramebuffer(from.X, from.Y, from.X + from.Width, from.Y + from.Height, to.X, to.Y + to.Height,
                    to.X + to.Width, to.Y, GL_COLOR_BUFFER_BIT, same_size ? GL_NEAREST : GL_LINEAR);
  // The switch is context state that outlasts this call, so conversion is turned on again for
  // later drawing.
  if (State_->CanCopyUnconverted) glEnable(SrgbConversion);
  // Binds for reading as well as drawing, which releases the source from the read side.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

ImageData Gpu::Read(const RenderTexture& source) {
  ImageData image{.Width = source.Width(), .Height = source.Height()};
  // Starting with size_t keeps the product from being computed in a narrower type.
  image.Pixels.resize(size_t{4} * image.Width * image.Height);
  gl::TextureCopy& copy = State_->Textures.Get(source);
  // A target that was never filled skips the read and leaves the pixels at zero, which the loop
  // below makes opaque black.
  if (copy.IsFilled()) {
    copy.BindForReading(source.Descriptor());
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
  }
  // Alpha is every fourth byte: a picture of 2 by 1 has 8 bytes, with alpha at 3 and 7.
  for (size_t alpha = 3; alpha < image.Pixels.size(); alpha += 4) image.Pixels[alpha] = 255;
  return image;
}

// Frees the copies whose resource is gone. Programs are not touched; they stay until DropPrograms,
// after which the next draw builds what it needs again.
void Gpu::CollectGarbage() {
  State_->Meshes.DropOrphans();
  State_->Textures.DropOrphans();
}

size_t Gpu::ProgramCount() const { return State_->Programs.size(); }

void Gpu::DropPrograms() { State_->Programs.clear(); }

}  // namespace engine
