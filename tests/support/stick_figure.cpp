#include "support/stick_figure.h"

#include <sstream>

namespace test {
namespace {

// Doubled braces come out of Format as single ones. The trailing comma lets siblings be joined
// with a plain +, and a YAML flow list accepts it after the last one.
std::string Bone(std::string_view name, engine::Vector3 position, std::string_view children = "") {
  return engine::Format("{{name: {0}, position: [{1}, {2}, {3}], children: [{4}]}}, ", name, position.x,
                        position.y, position.z, children);
}

// x is -1 for the left and 1 for the right, which mirrors the offsets.
std::string Arm(const std::string& side, float x) {
  return Bone(side + "UpperArm", {0.2f * x, 0.2f, 0},
              Bone(side + "LowerArm", {0.3f * x, 0, 0}, Bone(side + "Hand", {0.3f * x, 0, 0})));
}

// The knee sits 0.08 m forward and the foot comes back by as much, so the ankle is straight below
// the thigh at 0.9 - 0.4 - 0.4 = 0.1 m.
std::string Leg(const std::string& side, float x) {
  return Bone(side + "Thigh", {0.1f * x, 0, 0},
              Bone(side + "Calf", {0, -0.4f, 0.08f}, Bone(side + "Foot", {0, -0.4f, -0.08f})));
}

}  // namespace

std::string StickFigure(std::string_view components) {
  const std::string head = Bone("Head", {0, 0.4f, 0}, Bone("Eye", {0, 0, 0.05f}));
  const std::string spine =
      Bone("Spine", {0, 0.1f, 0}, Bone("Chest", {0, 0.2f, 0}, head + Arm("Left", -1) + Arm("Right", 1)));
  const std::string hips = Bone("Hips", {0, 0.9f, 0}, spine + Leg("Left", -1) + Leg("Right", 1));
  std::string text = R"(
- name: Walker
  children:
  - name: Figure
    children: [)" + Bone("Root", {}, hips) +
                     R"({name: FootLock}, {name: LookWeight}]
    components:
    - BipedIK:
        solver:
          references:
            pelvis: "**/Hips"
            spine: ["**/Spine", "**/Chest"]
            head: "**/Head"
            leftArm: ["**/LeftUpperArm", "**/LeftLowerArm", "**/LeftHand"]
            rightArm: ["**/RightUpperArm", "**/RightLowerArm", "**/RightHand"]
            leftLeg: ["**/LeftThigh", "**/LeftCalf", "**/LeftFoot"]
            rightLeg: ["**/RightThigh", "**/RightCalf", "**/RightFoot"]
)";
  std::istringstream lines{std::string(components)};
  // Four spaces bring each line level with "- BipedIK", so a caller's "- Name" becomes the next
  // component.
  for (std::string line; std::getline(lines, line);) text += "    " + line + "\n";
  return text;
}

}  // namespace test
