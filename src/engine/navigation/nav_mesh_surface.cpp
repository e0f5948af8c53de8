/*
 * Collects the scene's static collision triangles and has a worker bake them into a mesh. An
 * enabled surface is listed with Navigation from the start, but offers no mesh until the bake's
 * second callback has stored the result.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The lower limit on the cell size matters most: the bake divides by it, and its square decides
// the number of cells.
void NavMeshSettings::Describe(Fields<NavMeshSettings>& fields) {
  fields.Add("radius", &NavMeshSettings::AgentRadius).Range(0, 5);
  fields.Add("height", &NavMeshSettings::AgentHeight).Range(0.1f, 5);
  fields.Add("stepHeight", &NavMeshSettings::StepHeight).Range(0.05f, 2);
  fields.Add("maxSlope", &NavMeshSettings::MaxSlope).Range(0, 80);
  fields.Add("cellSize", &NavMeshSettings::CellSize).Range(0.01f, 1);
}

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
  fields.Add("layers", &NavMeshSurface::Layers_);
  fields.Add("agent", &NavMeshSurface::Settings_);
}

void NavMeshSurface::OnEnable() { Global<Navigation>().Add(*this); }
void NavMeshSurface::OnDisable() { Global<Navigation>().Remove(*this); }

void NavMeshSurface::OnStart() {
  // A shared box that carries the result from the first callback to the second. The triangles are
  // gathered while the lambda is created, before the submit, so the worker reads copies and not
  // the scene.
  const auto baked = std::make_shared<std::shared_ptr<const NavMesh>>();
  World::Current().GetWorkers().Submit(
      [baked, triangles = GatherTriangles(), settings = Settings_] {
        *baked = NavMesh::Bake(triangles, settings);
      },
      [baked, self = Ref(this)] {
        if (!self) return;
        // Cleared even when the bake failed, or agents would wait for ever with a pending goal.
        self->IsBaking_ = false;
        self->Mesh_ = *baked;
        if (!self->Mesh_) ContentError(self->Owner().Path(), "the scene's colliders leave nowhere to walk");
      });
}

std::vector<Vector3> NavMeshSurface::GatherTriangles() const {
  std::vector<Vector3> triangles;
  for (const Collider* collider : Global<PhysicsWorld>().Colliders()) {
    const Object& object = collider->Owner();
    if (collider->IsTrigger() || !Layers_.Contains(object.Layer())) continue;
    // Another open scene's colliders are left to its own surface, and rigid bodies move while the
    // mesh cannot follow.
    if (object.GetScene() != Owner().GetScene() || object.GetComponentInParent<Rigidbody>()) continue;
    collider->WorldShape().AppendTriangles(triangles);
  }
  return triangles;
}

}  // namespace engine
