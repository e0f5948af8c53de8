#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/pipeline/rendering_data.h"

namespace engine {

/// Which shader passes of which materials to draw.
struct DrawFilter {
  PropertyId Pass = PassNames::Forward;
  int32_t FirstQueue = 0;
  int32_t LastQueue = RenderQueue::Last;
};

/// Sorts renderers and gathers those that can share a draw call. Queues go in ascending order; within an
/// opaque one near things come first, to hide the rest early, and within a transparent one last.
class DrawList {
 public:
  /// One part of a mesh, under one shader pass.
  struct Item {
    const Drawable* Source = nullptr;
    const Material* Look = nullptr;
    const ShaderPass* Pass = nullptr;
    SubMesh Part;
    RenderState State;
    PropertyStack Properties;  ///< Without the globals.
    uint64_t Key = 0;          ///< Equal for items that can be drawn together.
    int32_t Stage = 0;         ///< The queue, then the pass's place among those of its name.
    int32_t Order = 0;
    float Distance = 0;  ///< Negated in a transparent queue.
    bool IsOpaque = false;
    uint32_t Serial = 0;
  };

  struct Batch {
    const Item* Last = nullptr;  ///< Any of its items says how to draw it; the last also says when.
    std::span<const DrawInstance> Instances;
  };

  void Clear() { Items_.clear(); }
  void Add(const Drawable& drawable, const DrawFilter& filter, Vector3 eye);
  /// Good until the list is changed.
  std::span<const Batch> Sort();

 private:
  void AddPart(const Drawable& drawable, size_t part, const Material& material, const DrawFilter& filter,
               Vector3 eye);

  std::vector<Item> Items_;
  std::vector<const Item*> Sorted_;
  std::vector<Batch> Batches_;
  std::vector<DrawInstance> Instances_;
};

}  // namespace engine
