// There is a pick and a put clip for every cell and every stand slot, named after its blend position.
// A pick ends with the hand above its place and a put begins so; the cross-fade carries the piece over.

#include "media/models/measures.h"
#include "media/models/motions/motions.h"

namespace media {
namespace {

constexpr HandShape Open{0.25f, 0.12f, 0.1f}, Holding{0.42f, 0.36f, 0.7f};
constexpr float CarryHeight = 0.08f;

/// Both hands rest on the table's edge.
BodyPose AtTable() {
  BodyPose pose;
  pose.Lean(9).HeadTurn.x = 9;
  pose.Arms.fill({{0.17f, TableHeight + 0.05f, 0.165f},
                  {-0.3f, -0.3f, 1},
                  {0, -1, -0.2f},
                  {0.6f, 0, -1},
                  {0.2f, 0.12f, 0}});
  return pose;
}

/// The right hand's grip is `height` above `place`. She leans only as far as she must.
BodyPose Reaching(const Vector3& place, float height, const HandShape& shape, float wrist_turn = 0) {
  const float bearing = std::atan2(place.x - 0.12f, place.z) * engine::RadToDeg;
  const float distance = std::hypot(place.x - 0.12f, place.z);
  const float lean = Lerp(12, 62, (distance - 0.28f) / 0.55f),
              across = Ramp(0, -45, bearing) * Ramp(0.35f, 0.8f, distance);

  BodyPose pose = AtTable();
  pose.Lean(lean, 0.7f * bearing - 14);
  pose.Hips.x += 0.06f * Ramp(20, 45, bearing);
  pose.Hips += Vector3(-0.09f, 0, 0.05f) * across;
  pose.HeadTurn += Vector3(16 - 0.3f * lean, 0.3f * bearing, 0);
  pose.Arms[Left].Wrist += Vector3(0.12f, 0, -0.02f) * across;
  const Quaternion hand = Euler(0, bearing * 0.8f + wrist_turn, 0);
  pose.Arms[Right] = ArmPose::Gripping(place + Vector3(0, height, 0), hand * Vector3(0, -0.5f, 1),
                                       hand * Vector3(0, -1, -0.5f), shape);
  pose.Arms[Right].Elbow = {1, 0, -0.6f};
  return pose;
}

/// The game takes the piece into the hand at 0.76 s.
BodyKeys Pick(const Vector3& place) {
  BodyKeys keys(AtTable());
  keys.Add(0.45f, Reaching(place, CarryHeight, Open));
  keys.Add(0.68f, Reaching(place, 0, Holding));
  keys.Add(0.84f);
  keys.Add(1.1f, Reaching(place, CarryHeight, Holding));
  return keys;
}

void LetGo(BodyKeys& keys, const Vector3& place, float time) {
  keys.Add(time - 0.06f, Reaching(place, 0, Holding));
  keys.Add(time + 0.08f);
  keys.Add(time + 0.35f, Reaching(place, CarryHeight, Open));
  keys.Add(time + 0.9f, AtTable());
}

BodyKeys PutOnBoard(const Vector3& place) {
  BodyKeys keys(Reaching(place, CarryHeight, Holding));
  keys.Add(0.35f);
  LetGo(keys, place, 0.7f);
  return keys;
}

/// The piece touches the stand at 1 s, is turned about from 1.4 s and is let go at 3 s.
BodyKeys PutOnStand(const Vector3& place) {
  BodyKeys keys(Reaching(place, CarryHeight, Holding));
  keys.Add(0.5f);
  keys.Add(1, Reaching(place, 0, Holding));
  keys.Add(1.4f, Reaching(place, 0, Holding, 25));
  keys.Add(1.9f, Reaching(place, 0.03f, Holding, -35));
  keys.Add(2.4f, Reaching(place, 0.03f, Holding, 10));
  LetGo(keys, place, 3);
  return keys;
}

// The clips below are for the timelines of the clean-up and the set-up, whose times must agree with them.

/// Holds the drawer's knob from 0.7 to 1.4 s, and moves it between these distances from shut.
BodyKeys SlideBox(float from, float to) {
  const auto at_knob = [](float out, float height, const HandShape& shape) {
    BodyPose pose = Reaching(ShogiTable::BoxKnob - Vector3(0, 0, out), height, shape);
    pose.Hips.z -= 0.4f * out;
    return pose;
  };
  BodyKeys keys(AtTable());
  keys.Add(0.35f, at_knob(from + 0.03f, 0.1f, Open));
  keys.Add(0.62f, at_knob(from, 0, Holding));
  keys.Add(0.76f);
  keys.Add(1.32f, at_knob(to, 0, Holding));
  keys.Add(1.48f);
  keys.Add(1.75f, at_knob(to + 0.03f, 0.1f, Open));
  keys.Add(2.1f, AtTable());
  return keys;
}

/// Holds the brush from 0.76 to 4.4 s, and draws it from behind `last_row` to the edge between 1.9 and 3.4 s.
BodyKeys Sweep(const Vector3& last_row) {
  const Vector3 start = last_row + Vector3(0, 0, 0.065f), end{start.x, start.y, ShogiTable::Edge};
  BodyKeys keys = Pick(ShogiTable::Brush);
  keys.Add(1.6f, Reaching(start, CarryHeight, Holding));
  keys.Add(1.9f, Reaching(start, 0, Holding));
  for (const float share : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f})
    keys.Add(1.9f + 1.5f * share, Reaching(start + (end - start) * share, 0, Holding));
  keys.Add(3.65f, Reaching(end, CarryHeight, Holding));
  keys.Add(4.1f, Reaching(ShogiTable::Brush, CarryHeight, Holding));
  LetGo(keys, ShogiTable::Brush, 4.4f);
  return keys;
}

/// From 0.5 s on, every 1.3 s, takes a piece from the drawer and puts it down 0.7 s later; the far ones
/// first.
BodyKeys SetOut() {
  constexpr Vector3 Drawer{0.16f, 0.68f, 0.15f};
  constexpr float Clearance = 0.13f;
  BodyKeys keys(AtTable());
  float time = 0.5f;
  for (const int cell : {9, 10, 11, 7, 4, 0, 1, 2}) {
    const Vector3 place = ShogiTable::Cell(3 - cell % 3, cell / 3 + 1);
    keys.Add(time - 0.17f, Reaching(Drawer, Clearance, Open));
    keys.Add(time, Reaching(Drawer, 0, Holding));
    keys.Add(time + 0.2f, Reaching(Drawer, Clearance, Holding));
    keys.Add(time + 0.5f, Reaching(place, 0.05f, Holding));
    keys.Add(time + 0.66f, Reaching(place, 0, Holding));
    keys.Add(time + 0.74f);
    keys.Add(time + 0.88f, Reaching(place, CarryHeight, Open));
    time += 1.3f;
  }
  keys.Add(time, AtTable());
  return keys;
}

void AddGrid(ModelFile& file, const std::string& name, int columns, int rows, Vector3 (*place)(int, int),
             BodyKeys (*put)(const Vector3&)) {
  for (int x = 1; x <= columns; ++x) {
    for (int y = 1; y <= rows; ++y) {
      const std::string suffix = name + "_" + std::to_string(x) + std::to_string(y);
      AddBodyClip(file, "Pick" + suffix, Pick(place(x, y)));
      AddBodyClip(file, "Put" + suffix, put(place(x, y)));
    }
  }
}

}  // namespace

void AddShogi(ModelFile& file) {
  AddBreathingClip(file, "ShogiIdle", AtTable());
  BodyPose talking = AtTable();
  talking.Lean(5).HeadTurn = {0, 0, 6};
  talking.Arms[Right] = {{0.2f, 0.9f, 0.22f}, {0.4f, 0.3f, 1}, {-0.4f, 1, 0}, {0.4f, -1, -0.5f}, Open};
  AddBreathingClip(file, "ShogiTalk", talking);

  AddGrid(file, "Board", 3, 4, ShogiTable::Cell, PutOnBoard);
  AddGrid(file, "1P", 4, 2, ShogiTable::Player1Slot, PutOnStand);
  AddGrid(file, "2P", 4, 2, ShogiTable::Player2Slot, PutOnStand);

  AddBodyClip(file, "ShogiOpenBox", SlideBox(0, ShogiTable::BoxTravel));
  AddBodyClip(file, "ShogiShutBox", SlideBox(ShogiTable::BoxTravel, 0));
  AddBodyClip(file, "ShogiSweepBoard", Sweep(ShogiTable::Cell(2, 4)));
  AddBodyClip(file, "ShogiSweep1P",
              Sweep((ShogiTable::Player1Slot(1, 1) + ShogiTable::Player1Slot(4, 1)) / 2.0f));
  AddBodyClip(file, "ShogiSweep2P",
              Sweep((ShogiTable::Player2Slot(1, 2) + ShogiTable::Player2Slot(4, 2)) / 2.0f));
  AddBodyClip(file, "ShogiSetOut", SetOut());
}

}  // namespace media
