/*
 * Makes the components and assets of rendering known to a `Registry`, and ties the file extensions
 * of pictures and shader sources to the functions that load them.
 */
#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/pipeline/render_pipeline.h"
#include "engine/render/post_process_layer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine::render {
namespace {

// Gives null when the image cannot be read. Pictures loaded from files repeat and have mipmaps.
std::shared_ptr<Asset> LoadPicture(const AssetFile& file) {
  auto image = ReadImage(file.File);
  if (!image) return nullptr;
  return std::make_shared<Texture>(std::move(image), TextureSampling{.Repeats = true, .Mipmaps = true});
}

}  // namespace

void Register(Registry& registry) {
  registry.Add<Camera, Environment, Light, PostProcessLayer>();
  registry.Add<LineRenderer, MeshRenderer, ParticleSystem, SkinnedMeshRenderer>();
  registry.Add<Material, RenderPipeline, RenderTexture, Shader>();
  for (const char* extension : {".png", ".jpg"}) registry.AddFormat(extension, LoadPicture);
  // Unlike `LoadPicture`, this does not report failure with null: the constructor of
  // `ShaderSource` throws when a file is missing or empty.
  registry.AddFormat(".glsl",
                     [](const AssetFile& file) { return std::make_shared<ShaderSource>(file.File); });
}

}  // namespace engine::render
