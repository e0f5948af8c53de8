/*
 * Keeps what the passes set (globals, keywords, views and temporary textures) and turns their
 * draws into GPU calls. DrawRenderers filters and sorts once, then repeats the batches for each
 * view; DrawFullScreen builds its items by hand around one triangle. Both end in Draw, and both
 * call UseView first, because the view's matrices reach the shaders through Globals_.
 */
#include "engine/render/pipeline/render_context.h"

namespace engine {

// The long edge runs along x + y = 2, through the corner (1, 1), so this one triangle covers the
// whole clip square with no seam.
RenderContext::RenderContext() {
  MeshData& triangle = Cover_.Edit();
  triangle.Positions = {{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}};
  triangle.Indices = {0, 1, 2};
}

// Only the GPU and the counts change here; globals, keywords and temporaries carry over.
void RenderContext::BeginFrame(Gpu* gpu) {
  Gpu_ = gpu;
  Stats_ = {};
}

void RenderContext::CreateTemporary(PropertyId id, const RenderTextureDescriptor& descriptor) {
  auto found = std::ranges::find_if(Temporaries_, [id](const auto& entry) { return entry.first == id; });
  if (found == Temporaries_.end()) found = Temporaries_.emplace(found, id, nullptr);
  std::shared_ptr<RenderTexture>& texture = found->second;
  // A texture is reused while its descriptor stays equal. Asking for two sizes in turn under one
  // id would make a new one each time.
  if (!texture || texture->Descriptor() != descriptor) texture = std::make_shared<RenderTexture>(descriptor);
  Globals_.SetTexture(id, texture);
}

// Looks in the globals and not in Temporaries_, which still holds a texture after its release.
const RenderTexture* RenderContext::FindTemporary(PropertyId id) const {
  return dynamic_cast<const RenderTexture*>(Globals_.GetTexture(id));
}

void RenderContext::SetTarget(const RenderTexture& target) {
  if (Gpu_) Gpu_->SetTarget(target);
}

void RenderContext::Clear(Color color) {
  if (Gpu_) Gpu_->Clear(color);
}

void RenderContext::DrawRenderers(std::span<const Drawable* const> renderers, const DrawFilter& filter,
                                  const Frustum* within) {
  if (Views_.empty()) return;
  List_.Clear();
  // The midpoint of the two eyes, or the one view's own position, so a single sort serves every
  // view.
  const Vector3 eye = (Views_.front().Position + Views_.back().Position) * 0.5f;
  for (const Drawable* drawable : renderers) {
    if (!within || within->Intersects(drawable->WorldBounds())) List_.Add(*drawable, filter, eye);
  }
  const auto batches = List_.Sort();
  for (const View& view : Views_) {
    UseView(view);
    for (const auto& [item, instances] : batches) Draw(*item->Source->Geometry(), *item, instances);
  }
}

// These items have no Source, which Draw does not read; they must not go through a DrawList, which
// does.
void RenderContext::DrawFullScreen(const Material& material) {
  if (!material.GetShader()) return;
  const DrawInstance instance{.Tint = Color::White};
  for (const View& view : Views_) {
    UseView(view);
    for (const ShaderPass& pass : material.GetShader()->Passes()) {
      if (!pass.Source) continue;
      const DrawList::Item item{.Look = &material,
                                .Pass = &pass,
                                .Part = Cover_.GetSubMesh(0),
                                .State = material.StateFor(pass),
                                .Properties = {{&material.Properties(), &material.GetShader()->Defaults()}}};
      Draw(Cover_, item, {&instance, 1});
    }
  }
}

void RenderContext::UseView(const View& view) {
  Globals_.SetMatrix("_ViewProjection", view.Projection * view.WorldToView);
  Globals_.SetMatrix("_ClipToView", glm::inverse(view.Projection));
  Globals_.SetMatrix("_ViewToWorld", glm::inverse(view.WorldToView));
  Globals_.SetVector("_CameraPosition", view.Position);
  if (Gpu_) Gpu_->SetViewport(view.Area);
}

void RenderContext::Draw(const Mesh& mesh, const DrawList::Item& item,
                         std::span<const DrawInstance> instances) {
  // Counted before the GPU check, so the figures are the same without one. 36 indices and 10
  // instances make 120 triangles.
  ++Stats_.DrawCalls;
  Stats_.Triangles += static_cast<int64_t>(item.Part.IndexCount / 3) * std::ssize(instances);
  if (!Gpu_) return;

  PropertyStack properties = item.Properties;
  // The item is shared between views, so the globals go into the last slot of a copy.
  properties.Blocks.back() = &Globals_;
  const KeywordSet* keywords[] = {&item.Pass->Keywords, &item.Look->Keywords(), &Keywords_};
  const ShaderSource& source = *item.Pass->Source;
  Gpu_->Draw({mesh, item.Part, source, source.ChooseVariant(keywords, properties), item.State, properties,
              instances});
}

}  // namespace engine
