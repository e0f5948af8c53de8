/*
 * Enters the UI components in the caller's registry; Graphic, being abstract, is not among them.
 */
#include "engine/ui/register.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/line_graph.h"
#include "engine/ui/text.h"

namespace engine::ui {

void Register(Registry& registry) { registry.Add<CanvasGroup, Image, LineGraph, Text>(); }

}  // namespace engine::ui
