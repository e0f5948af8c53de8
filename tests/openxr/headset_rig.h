#pragma once

#include "openxr/stand_in/link.h"
#include "support/pictures.h"

namespace test {

enum Side { Left, Right };

/// What one of the stand-in's displays has shown.
class EyePicture {
 public:
  EyePicture(const stand_in::Link& link, Side side);

  /// In a direction from the eye, given as tangents to the right and upwards.
  engine::Color Towards(float right, float up) const;
  float ShareOfBlack() const;
  /// As build/shots/<name>.png.
  void Save(std::string_view name) const;

 private:
  XrFovf Opening_;
  Picture Picture_;
};

/// Makes the stand-in, in its first state, the runtime of this process and of those that it starts. The test
/// fails if the standard is breached.
class StandInTest : public testing::Test {
 protected:
  StandInTest();
  ~StandInTest() override;

  /// In OpenXR's axes, with positive angles to the left and upwards.
  static XrQuaternionf Turned(float left_radians, float up_radians = 0);

  stand_in::Link& Runtime;
};

}  // namespace test
