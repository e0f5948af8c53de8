/*
 * Builds the quads of panels and veils, and lets images of equal shape share one mesh. Shape looks
 * in a global map that holds weak references, while the images themselves own the meshes through
 * Mesh_. Writing fields drops an image's hold, and a later Shape call looks the mesh up afresh.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {
namespace {

constexpr Vector2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

/// The meshes in use, by width, height, corner radius and form.
struct SharedMeshes {
  std::map<std::tuple<float, float, float, Image::Form>, std::weak_ptr<const Mesh>> ByShape;
};

Vector3 CornerPosition(Vector2 corner, Vector2 size) {
  // Corners count downwards as textures do, while y points up: (0, 0) of a 2 by 1 image lands at
  // (-1, 0.5).
  return {(corner - 0.5f) * Vector2(size.x, -size.y), 0};
}

// The shader cuts the outline. It finds the half size and the corner radius in place of the normal.
void AppendRectangle(Vector2 size, float corner_radius, MeshData& data) {
  for (const Vector2& corner : Corners) {
    data.Positions.push_back(CornerPosition(corner, size));
    // A radius over half the shorter side is cut to it: 0.8 on a 2 by 1 image becomes 0.5.
    data.Normals.emplace_back(size / 2.0f, std::min({corner_radius, size.x / 2, size.y / 2}));
    data.Uvs.push_back(corner);
  }
  CloseQuad(data);
}

void AppendSurround(float width, MeshData& data) {
  constexpr Vector3 Walls[] = {Axis::Forward, Axis::Back, Axis::Left, Axis::Right, Axis::Up, Axis::Down};
  for (const Vector3& wall : Walls) {
    for (const Vector2& corner : Corners) {
      // Turns a square towards the wall's direction and moves it out by half the width, so that
      // six of them close the box.
      data.Positions.push_back(LookRotation(wall) * CornerPosition(corner, Vector2(width)) +
                               wall * (width / 2));
      data.Normals.emplace_back(width, width, 0);
      data.Uvs.emplace_back(0.5f);  // nowhere near the outline
    }
    CloseQuad(data);
  }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Add("size", &Image::Size_);
  fields.Add("cornerRadius", &Image::CornerRadius_);
  fields.Add("form", &Image::Form_);
  fields.Add("texture", &Image::Texture_);
  fields.Inherit<Graphic>();
}

void Image::OnCreate() {
  Graphic::OnCreate();
  if (Texture_) EditPropertyBlock().SetTexture("_MainTex", Texture_);
}

const Mesh& Image::Shape() const {
  if (Mesh_) return *Mesh_;

  auto& meshes = Global<SharedMeshes>().ByShape;
  // Must come before the lookup: a new entry starts out expired, and sweeping it would leave
  // `shared` dangling.
  std::erase_if(meshes, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<const Mesh>& shared = meshes[{Size_.x, Size_.y, CornerRadius_, Form_}];
  if (shared.expired()) {
    const auto data = std::make_shared<MeshData>();
    Form_ == Form::Surround ? AppendSurround(Size_.x, *data) : AppendRectangle(Size_, CornerRadius_, *data);
    // Mesh_ takes ownership first; the weak reference alone would let the new mesh die at once.
    shared = Mesh_ = std::make_shared<Mesh>(data);
  }
  Mesh_ = shared.lock();
  return *Mesh_;
}

}  // namespace engine
