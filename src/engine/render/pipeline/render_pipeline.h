/*
 * Ties the names and limits of the drawing settings in the asset to the members that hold them.
 */
#pragma once

#include <memory>

#include "engine/render/pipeline/render_pass.h"
#include "engine/scene/fields.h"

namespace engine {

/// The settings of all drawing: the data asset "System/RenderPipeline".
struct RenderPipeline : Asset {
  static void Describe(Fields<RenderPipeline>& fields) {
    fields.Add("setup", &RenderPipeline::Setup).Required();
    fields.Add("shadowmapSize", &RenderPipeline::ShadowmapSize).Range(0, 4096).Note("0 for no shadows");
    fields.Add("shadowDistance", &RenderPipeline::ShadowDistance).Range(1, 1000);
  }

  std::unique_ptr<RendererSetup> Setup;
  int32_t ShadowmapSize = 2048;
  // As the Distance in ShadowData, 14 makes the main light's region 16.8 metres wide; more spreads
  // the same texels thinner.
  float ShadowDistance = 14;
};

}  // namespace engine
