/*
 * Turns a chain of spine bones, then a head, then eyes towards three separate points. The order
 * matters, since the head is limited relative to the turned spine and the eyes relative to the
 * turned head. GetForwards works out the limited directions for all three parts, and
 * LookAtBone::LookAt turns a bone by its weighted share. Initiation must come first: it fixes the
 * look axes and sizes the spine buffer.
 */
#include "game/body/look/ik_solver_advanced_look_at.h"

#include <algorithm>

namespace game {
namespace {

using Solver = IKSolverAdvancedLookAt;
using Bones = std::vector<Solver::LookAtBone>;

/// Metres ahead at which a part looks until it is told otherwise.
constexpr float DefaultLookDistance = 3;

bool AreAllSet(const Bones& bones) {
  return std::ranges::all_of(bones, [](const Solver::LookAtBone& bone) { return bone.Transform != nullptr; });
}

Ref<Object> FindRepeated(const Bones& bones) {
  for (const Solver::LookAtBone& bone : bones) {
    const auto is_it = [&](const Solver::LookAtBone& other) { return other.Transform == bone.Transform; };
    if (std::ranges::count_if(bones, is_it) > 1) return bone.Transform;
  }
  return nullptr;
}

}  // namespace

// Needs a pose in which the character looks straight ahead, because Forward() rebuilds the look
// direction from this axis. A head turned 20 degrees aside at this moment would count as looking
// ahead from then on.
void Solver::LookAtBone::Initiate(const Object& root) {
  if (Transform) LookAxis = Transform->InverseTransformDirection(root.Forward());
}

// With forward (0, 0, 1), direction (1, 0, 0) and both weights 0.5, the goal is (0.5, 0, 0.5), a
// turn of 45 degrees. Weights of 0 leave the bone as it is.
void Solver::LookAtBone::LookAt(Vector3 direction, float weight_h, float weight_v) const {
  const Vector3 forward = Forward();
  Turn(engine::FromToRotation(forward,
                              forward + (direction - forward) * Vector3(weight_h, weight_v, weight_h)));
}

void Solver::Describe(engine::Fields<Solver>& fields) {
  fields.Inherit<IKSolver>();
  fields.Add("target", &Solver::Target);
  fields.Add("spine", &Solver::Spine);
  fields.Add("head", &Solver::Head);
  fields.Add("eyes", &Solver::Eyes);
  fields.Add("bodyIKPosition", &Solver::BodyIKPosition);
  fields.Add("headIKPosition", &Solver::HeadIKPosition);
  fields.Add("eyesIKPosition", &Solver::EyesIKPosition);
  fields.Add("bodyIKPositionWeight", &Solver::BodyIKPositionWeight);
  fields.Add("headIKPositionWeight", &Solver::HeadIKPositionWeight);
  fields.Add("eyesIKPositionWeight", &Solver::EyesIKPositionWeight);
  fields.Add("bodyWeightX", &Solver::BodyWeightX);
  fields.Add("bodyWeightY", &Solver::BodyWeightY);
  fields.Add("headWeightX", &Solver::HeadWeightX);
  fields.Add("headWeightY", &Solver::HeadWeightY);
  fields.Add("eyesWeightX", &Solver::EyesWeightX);
  fields.Add("eyesWeightY", &Solver::EyesWeightY);
  fields.Add("clampWeightBody", &Solver::ClampWeightBody).Range(0, 1);
  fields.Add("clampWeightHead", &Solver::ClampWeightHead).Range(0, 1);
  fields.Add("clampWeightEyes", &Solver::ClampWeightEyes).Range(0, 1);
  fields.Add("bodyLookUpRate", &Solver::BodyLookUpRate);
  fields.Add("bodyLookDownRate", &Solver::BodyLookDownRate);
  fields.Add("headLookUpRate", &Solver::HeadLookUpRate);
  fields.Add("headLookDownRate", &Solver::HeadLookDownRate);
  fields.Add("eyesLookUpRate", &Solver::EyesLookUpRate);
  fields.Add("eyesLookDownRate", &Solver::EyesLookDownRate);
  fields.Add("clampSmoothing", &Solver::ClampSmoothing).Range(0, 8);
  fields.Add("spineWeightCurve", &Solver::SpineWeightCurve);
  fields.Add("spineTargetOffset", &Solver::SpineTargetOffset);
}

bool Solver::SetChain(const std::vector<Ref<Object>>& spine, Ref<Object> head,
                      const std::vector<Ref<Object>>& eyes, Object& root) {
  Spine = Bones(spine.begin(), spine.end());
  Head = LookAtBone(head);
  Eyes = Bones(eyes.begin(), eyes.end());
  Initiate(root);
  return Initiated();
}

// A Head that is present but has a null transform passes; SetChain makes one when it is given no
// head. At least one spine bone, head or eye must exist, and OnInitiate relies on that when it
// reads Eyes.front().
bool Solver::IsValid(std::string& message) const {
  if (!AreAllSet(Spine)) {
    message = "IKSolverAdvancedLookAt spine setup is invalid. Can't initiate solver.";
  } else if (!Head) {
    message = "IKSolverAdvancedLookAt head transform is null. Can't initiate solver.";
  } else if (!AreAllSet(Eyes) || (Spine.empty() && !HasHead() && Eyes.empty())) {
    message = "IKSolverAdvancedLookAt eyes setup is invalid. Can't initiate solver.";
  } else if (const Ref<Object> repeated = FindRepeated(FindRepeated(Spine) ? Spine : Eyes)) {
    message =
        repeated->Name() + " is represented multiple times in a single IK chain. Can't initiate solver.";
  } else {
    return true;
  }
  return false;
}

std::vector<engine::IKSolver::Point*> Solver::ListPoints() {
  std::vector<Point*> points;
  for (LookAtBone& bone : Spine) points.push_back(&bone);
  for (LookAtBone& eye : Eyes) points.push_back(&eye);
  if (HasHead()) points.push_back(&*Head);
  return points;
}

void Solver::OnInitiate() {
  InitialBodyWeightX = BodyWeightX, InitialBodyWeightY = BodyWeightY;
  InitialHeadWeightX = HeadWeightX, InitialHeadWeightY = HeadWeightY;
  InitialEyesWeightX = EyesWeightX, InitialEyesWeightY = EyesWeightY;
  // Only the first initiation places a point, so a later SetChain keeps the points that have been
  // set since.
  if (IsFirstInitiation()) {
    const Vector3 ahead = Root().Forward() * DefaultLookDistance;
    if (!Spine.empty()) {
      BodyIKPosition = Spine.back().Transform->Position() + ahead;
    } else if (HasHead()) {
      HeadIKPosition = Head->Transform->Position() + ahead;
    } else {
      EyesIKPosition = Eyes.front().Transform->Position() + ahead;
    }
  }
  // The cast holds because ListPoints puts in nothing but LookAtBones.
  for (Point* point : GetPoints()) static_cast<LookAtBone*>(point)->Initiate(Root());
  // SolveSpine indexes this buffer by spine bone, so a spine of another length needs a new
  // initiation.
  SpineForwards_.resize(Spine.size());
}

void Solver::FixTransforms() {
  if (!Initiated() || IKPositionWeight <= 0) return;
  if (BodyIKPositionWeight > 0) std::ranges::for_each(Spine, &Point::FixTransform);
  if (EyesIKPositionWeight > 0) std::ranges::for_each(Eyes, &Point::FixTransform);
  if (HeadIKPositionWeight > 0 && HasHead()) Head->FixTransform();
}

void Solver::OnUpdate() {
  // IKPositionWeight only switches the solver on or off here; how far the parts turn comes from
  // their own weights.
  if (IKPositionWeight <= 0) return;
  if (BodyIKPositionWeight <= 0 && HeadIKPositionWeight <= 0 && EyesIKPositionWeight <= 0) return;
  for (float* weight :
       {&IKPositionWeight, &BodyIKPositionWeight, &HeadIKPositionWeight, &EyesIKPositionWeight}) {
    *weight = engine::Clamp01(*weight);
  }
  if (Target) IKPosition = Target->Position();
  SolveSpine();
  SolveHead();
  SolveEyes();
}

void Solver::SolveSpine() {
  if ((BodyWeightX <= 0 && BodyWeightY <= 0) || Spine.empty()) return;
  const Vector3 target =
      engine::Normalized(BodyIKPosition + SpineTargetOffset - Spine.back().Transform->Position());
  // All directions are worked out from the pose before any spine bone turns. The base is the
  // lowest bone's forward, while the target is seen from the top bone.
  GetForwards(SpineForwards_, Spine.front().Forward(), target,
              {ClampWeightBody, BodyLookUpRate, BodyLookDownRate});
  for (size_t i = 0; i < Spine.size(); ++i) {
    Spine[i].LookAt(SpineForwards_[i], BodyIKPositionWeight * BodyWeightX,
                    BodyIKPositionWeight * BodyWeightY);
  }
}

void Solver::SolveHead() const {
  if ((HeadWeightX <= 0 && HeadWeightY <= 0) || !HasHead()) return;
  // The base is the top spine bone's forward after SolveSpine, so the clamp limits the head
  // against the turned body. Without a spine the head is limited against its own present
  // direction.
  TurnSingle(*Head, (Spine.empty() ? *Head : Spine.back()).Forward(), HeadIKPosition,
             {ClampWeightHead, HeadLookUpRate, HeadLookDownRate},
             Vector2(HeadWeightX, HeadWeightY) * HeadIKPositionWeight);
}

void Solver::SolveEyes() const {
  if (EyesWeightX <= 0 && EyesWeightY <= 0) return;
  for (const LookAtBone& eye : Eyes) {
    TurnSingle(eye, (HasHead() ? *Head : eye).Forward(), EyesIKPosition,
               {ClampWeightEyes, EyesLookUpRate, EyesLookDownRate},
               Vector2(EyesWeightX, EyesWeightY) * EyesIKPositionWeight);
  }
}

void Solver::TurnSingle(const LookAtBone& bone, Vector3 base, Vector3 point, const Limits& limits,
                        Vector2 weights) const {
  Vector3 forward;
  GetForwards({&forward, 1}, base, engine::Normalized(point - bone.Transform->Position()), limits);
  bone.LookAt(forward, weights.x, weights.y);
}

void Solver::GetForwards(std::span<Vector3> forwards, Vector3 base, Vector3 target,
                         const Limits& limits) const {
  // Only the height difference from the base is scaled. With a base height of 0, a target height
  // of 0.4 and an UpRate of 0.5, the target drops to 0.2.
  target.y = base.y + (target.y - base.y) * (target.y > base.y ? limits.UpRate : limits.DownRate);
  // 1 when the target lies along the base, 0.5 at 90 degrees and 0 straight behind. At 1 there is
  // nothing to turn, and the division by 1 - closeness below would fail.
  const float closeness = 1 - engine::Angle(base, target) / 180;
  if (limits.Clamp >= 1 || engine::Approximately(closeness, 1))
    return void(std::ranges::fill(forwards, base));

  // `reach` stops the turn at the clamp; `interest` lets go of a target that moves round to the back.
  float reach = 1, interest = 1;
  if (limits.Clamp > 0) {
    // This comes to (1 - Clamp) / (1 - closeness), which caps the turn at 180 * (1 - Clamp)
    // degrees. With a Clamp of 0.5 and a target at 120 degrees, closeness is 1/3 and reach 0.75,
    // so the turn stops at 90. Interest is then 2/3 before smoothing.
    reach = engine::Clamp01(1 - (limits.Clamp - closeness) / (1 - closeness));
    interest = engine::Clamp01(closeness / limits.Clamp);
  }
  // Each pass lifts values between 0 and 1 and leaves both ends in place, so interest falls off
  // later and more steeply. Two passes take 2/3 to 0.87 and then 0.98, which makes the 90 degrees
  // above about 88.
  for (int32_t i = 0; i < ClampSmoothing; ++i) interest = std::sin(interest * engine::Pi * 0.5f);

  const auto last = static_cast<float>(forwards.size() - 1);
  for (size_t i = 0; i < forwards.size(); ++i) {
    // Three spine bones read the curve at 0, 0.5 and 1. A single bone, head or eye takes the whole
    // turn, which also avoids dividing by 0.
    const float share = last > 0 ? SpineWeightCurve.Evaluate(static_cast<float>(i) / last) : 1;
    forwards[i] = engine::Slerp(base, target, share * interest * reach);
  }
}

}  // namespace game
