#pragma once

#include <string>
#include <string_view>

#include "support/test_game.h"

namespace test {

/// A scene's text for "Figure": bare bones with a BipedIK, under "Walker" at the origin and facing +z. The
/// ankles are 0.1 m up, the arms (0.6 m) stretched out sideways at 1.4 m and the eyes at 1.6 m. Its bones are
/// Hips, Spine, Chest, Head, Eye, {Left,Right}{UpperArm,LowerArm,Hand,Thigh,Calf,Foot}, and two locators,
/// FootLock and LookWeight. `components` are further lines of the figure's list, written with no indentation.
std::string StickFigure(std::string_view components);

}  // namespace test
