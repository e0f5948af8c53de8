/*
 * Turns drawables into draw calls. Add splits a drawable into sub-meshes and the shader passes
 * that match the filter, and stores one item for each, with a hash of what a shared draw call must
 * have in common. Sort orders pointers to the items, writes their instances in the same order, and
 * closes a batch wherever the key or the stage changes. The batches point into Items_ and
 * Instances_, so adding or clearing means sorting again.
 */
#include "engine/render/pipeline/draw_list.h"

#include <tuple>

#include "engine/render/renderer.h"

namespace engine {
namespace {

using Item = DrawList::Item;

constexpr PropertyId MainColor = "_Color";
// Queue 10 gets stages 160 to 175 and queue 11 starts at 176, so a shader has room for sixteen
// passes of one name.
constexpr int32_t StagesPerQueue = 16;

// The material itself is left out and only its contents are hashed. The shader's defaults, the
// fourth block, follow from the pass, which is in the key.
uint64_t BatchKey(const Item& item) {
  const RenderState& state = item.State;
  uint64_t key = item.Look->Keywords().Hash();
  for (const uint64_t value : std::initializer_list<uint64_t>{
           reinterpret_cast<uintptr_t>(item.Source->Geometry()), item.Part.FirstIndex, item.Part.IndexCount,
           reinterpret_cast<uintptr_t>(item.Pass), static_cast<uint64_t>(state.SrcBlend),
           static_cast<uint64_t>(state.DstBlend), static_cast<uint64_t>(state.Cull), state.Reflected}) {
    key = MixHash(key, value);
  }
  // By content, so that equal materials that were written out in place share a draw call too.
  for (const PropertyBlock* block : std::span(item.Properties.Blocks).first(3)) {
    // Hashes by the names that this pass mentions, so a difference in some other property does not
    // split a batch.
    key = MixHash(key, block->Hash(item.Pass->Source->MentionedNames()));
  }
  return key;
}

// The transpose turns glm's columns into rows; the fourth row of an affine matrix is constant and
// is dropped. Tint and glow are not in the key, so they may differ within a batch.
DrawInstance InstanceOf(const Item& item) {
  const Renderer& renderer = item.Source->GetRenderer();
  const Matrix4 rows = glm::transpose(item.Source->ToWorld());
  const PropertyBlock* colored = item.Properties.Find(MainColor);
  const Color color = colored ? colored->GetColor(MainColor) : Color::White;
  return {{rows[0], rows[1], rows[2]}, renderer.Tint() * color, renderer.Glow()};
}

// The key precedes the distance for opaque items, which brings equal ones side by side.
// Transparent items must keep their depth order, so they merge only where neighbours happen to
// match. The serial settles ties the same way each time.
auto ItemOrder(const Item* item) {
  return std::tuple(item->Stage, item->Order, item->IsOpaque ? item->Key : 0, item->Distance, item->Serial);
}

// Grouping by key leaves opaque batches in hash order; this puts them back by distance, each by
// its farthest item.
auto BatchOrder(const DrawList::Batch& batch) {
  return std::tuple(batch.Last->Stage, batch.Last->Order, batch.Last->Distance, batch.Last->Serial);
}

}  // namespace

void DrawList::Add(const Drawable& drawable, const DrawFilter& filter, Vector3 eye) {
  const auto& materials = drawable.GetRenderer().Materials();
  const Mesh* mesh = materials.empty() ? nullptr : drawable.Geometry();
  for (size_t part = 0; mesh && part < mesh->SubMeshCount(); ++part) {
    // Parts beyond the last material reuse it: with two materials, four parts take 0, 1, 1, 1.
    const Material* material = materials[std::min(part, materials.size() - 1)].get();
    if (!material || !material->GetShader() || material->Skips(filter.Pass)) continue;
    if (material->Queue() < filter.FirstQueue || material->Queue() > filter.LastQueue) continue;
    if (mesh->GetSubMesh(part).IndexCount > 0) AddPart(drawable, part, *material, filter, eye);
  }
}

void DrawList::AddPart(const Drawable& drawable, size_t part, const Material& material,
                       const DrawFilter& filter, Vector3 eye) {
  const Renderer& renderer = drawable.GetRenderer();
  const Shader& shader = *material.GetShader();
  const bool is_opaque = material.Queue() <= RenderQueue::LastOpaque;
  const float distance = Distance(drawable.WorldBounds().Center, eye);
  const size_t slot = std::min(part, renderer.Materials().size() - 1);
  int32_t stage = material.Queue() * StagesPerQueue;
  for (const ShaderPass& pass : shader.Passes()) {
    if (PropertyId(pass.Name) != filter.Pass || !pass.Source) continue;
    Item& item = Items_.emplace_back(Item{
        .Source = &drawable,
        .Look = &material,
        .Pass = &pass,
        .Part = drawable.Geometry()->GetSubMesh(part),
        .State = material.StateFor(pass),
        .Properties = {{&renderer.GetPropertyBlock(slot), &renderer.GetPropertyBlock(),
                        &material.Properties(), &shader.Defaults()}},
        .Stage = stage++,
        .Order = is_opaque ? 0 : renderer.SortingOrder(),
        // By its far end, so that a floor or a wall comes after what stands before it.
        .Distance = is_opaque ? distance + Length(drawable.WorldBounds().Extents) : -distance,
        .IsOpaque = is_opaque,
        .Serial = static_cast<uint32_t>(Items_.size()),
    });
    if (std::isnan(item.Distance)) item.Distance = 0;  // or the sort would have no order to go by
    // A mirroring scale such as (-1, 1, 1) has a negative determinant and reverses the winding.
    // This toggles the flag, so two reflections cancel.
    item.State.Reflected ^= glm::determinant(glm::mat3(drawable.ToWorld())) < 0;
    // Must come last, since the key includes the Reflected flag.
    item.Key = BatchKey(item);
  }
}

std::span<const DrawList::Batch> DrawList::Sort() {
  Sorted_.clear();
  for (const Item& item : Items_) Sorted_.push_back(&item);
  std::ranges::sort(Sorted_, {}, ItemOrder);

  Batches_.clear();
  Instances_.reserve(Sorted_.capacity());  // or it would grow by the one
  Instances_.resize(Sorted_.size());
  size_t first = 0;
  for (size_t i = 0; i < Sorted_.size(); ++i) {
    const Item* item = Sorted_[i];
    Instances_[i] = InstanceOf(*item);
    const Item* next = i + 1 < Sorted_.size() ? Sorted_[i + 1] : nullptr;
    // Materials with equal contents may sit in different queues, so the stage is compared as well
    // as the key.
    if (next && next->Key == item->Key && next->Stage == item->Stage) continue;
    Batches_.push_back({item, std::span(Instances_).subspan(first, i + 1 - first)});
    first = i + 1;
  }
  std::ranges::sort(Batches_, {}, BatchOrder);
  return Batches_;
}

}  // namespace engine
