/*
 * Reads pictures into four bytes per pixel and writes them back as PNG files.
 */
#include "engine/render/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const ImageData> ReadImage(const std::filesystem::path& file) {
  auto image = std::make_shared<ImageData>();
  // The 4 asks for RGBA whatever the file holds, so 640 by 480 gives 1228800 bytes. The pointer
  // frees them even if the copy below throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load(file.c_str(), &image->Width, &image->Height, nullptr, 4), &stbi_image_free);
  if (!pixels) {
    ContentError(file.string(), Format("the picture cannot be read: {0}", stbi_failure_reason()));
    return nullptr;
  }
  image->Name = file.stem().string();
  image->Pixels.assign(pixels.get(), pixels.get() + size_t{4} * image->Width * image->Height);
  return image;
}

bool WritePng(const std::filesystem::path& file, const ImageData& image) {
  // A folder that cannot be made shows up as a failed write, so its error is not needed.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return stbi_write_png(file.c_str(), image.Width, image.Height, 4, image.Pixels.data(), image.Width * 4) !=
         0;
}

}  // namespace engine
