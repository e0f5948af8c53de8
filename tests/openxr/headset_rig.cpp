#include "openxr/headset_rig.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/render/image_file.h"
#include "support/folders.h"

namespace test {
namespace {

/// One for the whole process, since the loader may keep the runtime from one test to the next.
void* SharedMemory() {
  static void* const memory = [] {
    // Made without the close-on-exec flag, so that a started game inherits the file and finds its
    // number in the environment.
    const int file = memfd_create("stand-in", 0);
    if (ftruncate(file, sizeof(stand_in::Link)) != 0) throw std::runtime_error("there is no shared memory");
    setenv(stand_in::LinkVariable, std::to_string(file).c_str(), 1);
    return mmap(nullptr, sizeof(stand_in::Link), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  }();
  return memory;
}

engine::ImageData ToImage(std::span<const uint8_t> pixels) {
  return {.Width = stand_in::EyeWidth, .Height = stand_in::EyeHeight, .Pixels{pixels.begin(), pixels.end()}};
}

}  // namespace

EyePicture::EyePicture(const stand_in::Link& link, Side side)
    : Opening_(stand_in::Openings[side]), Picture_(ToImage(link.Pictures[side]), {}) {}

engine::Color EyePicture::Towards(float right, float up) const {
  // A flat picture is even in tangents, not in angles. Up comes first because the rows run from
  // the top down.
  return Picture_.At(engine::InverseLerp(std::tan(Opening_.angleLeft), std::tan(Opening_.angleRight), right),
                     engine::InverseLerp(std::tan(Opening_.angleUp), std::tan(Opening_.angleDown), up));
}

float EyePicture::ShareOfBlack() const {
  return Picture_.ShareOf([](engine::Color color) { return Brightness(color) < 0.02f; });
}

void EyePicture::Save(std::string_view name) const {
  EXPECT_TRUE(engine::WritePng(BuildFolder() / "shots" / (std::string(name) + ".png"), Picture_.Image()));
}

// Building the link anew in the same place wipes what the last test left there.
StandInTest::StandInTest() : Runtime(*new(SharedMemory()) stand_in::Link()) {
  setenv("XR_RUNTIME_JSON", (BuildFolder() / "tests/openxr/stand_in.json").c_str(), 1);
}

StandInTest::~StandInTest() {
  EXPECT_STREQ(Runtime.Violation.data(), "");
  // The members of a derived fixture are gone by now, so its device or game must have given the
  // instance back. A test that has already failed is spared this second complaint.
  if (!HasFailure()) EXPECT_FALSE(Runtime.HasInstance);
}

XrQuaternionf StandInTest::Turned(float left_radians, float up_radians) {
  // The head is tilted first and then turned about the upright axis, so that turning it adds no
  // roll.
  const glm::quat turn =
      glm::angleAxis(left_radians, glm::vec3(0, 1, 0)) * glm::angleAxis(up_radians, glm::vec3(1, 0, 0));
  return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace test
