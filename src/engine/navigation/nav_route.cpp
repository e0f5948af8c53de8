/*
 * Keeps a Detour corridor, the chain of polygons from the position to the goal, and derives the
 * corners from it. Plan fills the corridor, Slide and Resynchronise move its near end, and after
 * such a change PullString rebuilds the corner list. That list is never empty: its first entry is
 * the current position on the floor.
 */
#include "engine/navigation/nav_route.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <array>

namespace engine {
namespace {

constexpr int MaxPolygons = 512;
constexpr int MaxCorners = 64;
constexpr float ArrivalDistance = 0.01f;  // a corner this near counts as passed
constexpr float JumpDistance = 0.2f;      // a slide that ends this far short was perhaps a jump

const dtQueryFilter Everywhere;

float FlatDistance(const Vector3& a, const Vector3& b) { return Length(Flat(a - b)); }

}  // namespace

NavRoute::NavRoute(std::shared_ptr<const NavMesh> mesh, const NavMesh::Location& start)
    : Mesh_(std::move(mesh)), Corridor_(std::make_unique<dtPathCorridor>()) {
  Corners_.reserve(MaxCorners + 1);
  Corridor_->init(MaxPolygons);
  Corridor_->reset(start.Polygon, &start.Position.x);
  PullString();
}

// Defined here because the corridor's type is complete only in this file.
NavRoute::~NavRoute() = default;

void NavRoute::Plan(const Vector3& goal) {
  Clear();
  const auto end = Mesh_->Locate(goal, Reach);
  // With no mesh near the goal the route stays cleared, and the agent stands.
  if (!end) return;

  dtNavMeshQuery& query = Mesh_->Query();
  // One shorter than the corridor's capacity, because setCorridor requires a path below its
  // maximum.
  std::array<dtPolyRef, MaxPolygons - 1> polygons;
  int count = 0;
  query.findPath(Corridor_->getFirstPoly(), end->Polygon, Corridor_->getPos(), &end->Position.x, &Everywhere,
                 polygons.data(), &count, polygons.size());
  if (count == 0) return;

  Vector3 target = end->Position;
  // Detour returns the way to the nearest polygon it found when the goal is out of reach, so the
  // target moves to that polygon's closest point.
  const bool is_partial = polygons[count - 1] != end->Polygon;
  if (is_partial) query.closestPointOnPoly(polygons[count - 1], &goal.x, &target.x, nullptr);
  Corridor_->setCorridor(&target.x, polygons.data(), count);
  // The search judges a polygon by the middle of an edge, so a neighbour may come nearer still.
  if (is_partial) Corridor_->moveTargetPosition(&goal.x, &query, &Everywhere);
  // Has to be set before PullString, which lists only the position when there is no goal.
  Goal_ = goal;

  // For the same reason the polygons may bend round nothing: take the straight line where it is free.
  const float* last = Corridor_->getTarget();
  Corridor_->optimizePathVisibility(last, FlatDistance(Position(), {last[0], last[1], last[2]}), &query,
                                    &Everywhere);
  PullString();
}

void NavRoute::Clear() {
  const Vector3 position = Position();
  Corridor_->reset(Corridor_->getFirstPoly(), &position.x);
  Goal_.reset();
  Corners_.resize(1);
}

void NavRoute::Slide(const Vector3& position) {
  // Height is ignored, so writing back the same place costs no new search.
  if (position.x == Position().x && position.z == Position().z) return;
  Corridor_->movePosition(&position.x, &Mesh_->Query(), &Everywhere);
  PullString();
}

void NavRoute::Resynchronise(const Vector3& position) {
  Slide(position);
  const float shortfall = FlatDistance(Position(), position);
  if (shortfall < JumpDistance) return;

  const auto landing = Mesh_->Locate(position, Reach);
  // A jump must bring the position at least JumpDistance nearer. If the slide ended 0.5 m short,
  // the landing may be at most 0.3 m away; otherwise the route stays where the slide stopped.
  if (!landing || Length(landing->Position - position) > shortfall - JumpDistance) return;
  Corridor_->reset(landing->Polygon, &landing->Position.x);
  PullString();
  // A copy, because Plan begins by clearing Goal_.
  if (const auto goal = Goal_) Plan(*goal);
}

float NavRoute::RemainingDistance() const {
  float distance = 0;
  for (size_t i = 1; i < Corners_.size(); ++i) distance += Length(Corners_[i] - Corners_[i - 1]);
  return distance;
}

void NavRoute::PullString() {
  const float* position = Corridor_->getPos();
  Corners_.assign(1, Mesh_->OnFloor({position[0], position[1], position[2]}, Corridor_->getFirstPoly()));
  if (!Goal_) return;

  std::array<Vector3, MaxCorners> points;
  std::array<dtPolyRef, MaxCorners> polygons;
  int count = 0;
  Mesh_->Query().findStraightPath(position, Corridor_->getTarget(), Corridor_->getPath(),
                                  Corridor_->getPathCount(), &points[0].x, nullptr, polygons.data(), &count,
                                  MaxCorners);
  // Point 0 is the position itself, which is already in the list.
  for (int i = 1; i < count; ++i) {
    // Drops corners already reached, but only ahead of the first one kept. At the goal all are
    // dropped, which makes the remaining distance exactly 0.
    if (Corners_.size() == 1 && FlatDistance(Position(), points[i]) <= ArrivalDistance) continue;
    // Detour gives the end point polygon 0, so the corridor's last polygon supplies its height.
    Corners_.push_back(Mesh_->OnFloor(points[i], polygons[i] != 0 ? polygons[i] : Corridor_->getLastPoly()));
  }
}

}  // namespace engine
