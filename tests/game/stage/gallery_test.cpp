/*
 * Plays the gallery's puzzle through a simulated user, who turns cranks by accepting offers, and
 * follows it from the first look to the next area. Progress is read from the state name of the
 * level's logic, while pictures and transforms show whether the light arrives where it should. The
 * fixture waits after the start, and Pull waits after each turn, so that a test acts on a scene at
 * rest. A bare Workshop is provided for the gallery to lead to.
 */
#include "support/walkthrough/gallery.h"

#include "engine/fsm/level_fsm.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/partner/partner.h"
#include "game/stage/beams/reflected_light.h"
#include "game/stage/effects/view_controllers.h"
#include "support/boot.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/walkthrough/offer.h"

namespace game {
namespace {

using namespace test;

constexpr PictureOptions Wide{.Width = 1280, .Height = 800, .FieldOfView = 75};
constexpr Vector3 Ahead{0, 1.65f, 2};

class Gallery : public testing::Test {
 protected:
  Gallery() {
    Game.Provide("Scenes/Workshop",
                 "[components: [Room: {_PlayerEntryTransform: ., _PartnerEntryTransform: .}]]");
    StartIn(Game, "Gallery");
    Game.Run(2s);
  }

  std::string_view State() { return Game.Find<engine::LevelFsm>("Logic")->ActiveStateName(); }
  void AwaitState(std::string_view state) {
    Await(Game, state, [&] { return State() == state; }, 20s);
  }
  void Pull(std::string_view crank) {
    AcceptOffer(Game, engine::Format("Cranks/{0}/Offer", crank));
    Game.Run(2s);
  }
  Picture Look(std::string_view name, Vector3 point = Ahead, const PictureOptions& options = Wide) {
    User(Game).LookAt(point);
    Game.Step(2);
    return TakePicture(name, options);
  }
  void ExpectWithinBudget() {
    // The head is turned behind the game's back, or the sweep would pass for an answer.
    Object& head = engine::Camera::Main()->Owner();
    // Covers 13 yaws by 5 pitches, 65 views in all, and leaves the head at yaw 90, pitch 30. Turn
    // the head again before taking a picture.
    for (int yaw = -90; yaw <= 90; yaw += 15) {
      for (int pitch = -30; pitch <= 30; pitch += 15) {
        head.SetEulerAngles(Vector3(pitch, yaw, 0));
        const engine::FrameStats cost = MeasureFrame();
        EXPECT_LE(cost.DrawCalls, 150) << "yaw " << yaw << ", pitch " << pitch;
        EXPECT_LE(cost.Triangles, 350'000);
      }
    }
  }
  // Fog, vignette and mirror are settings on the camera, so whatever switches them on has to
  // switch them off again before the player moves on.
  static void ExpectPlainView() {
    const QVAdditionalCameraData& view = *QVAdditionalCameraData::OfMainCamera();
    EXPECT_FALSE(view.MirrorEnabled() || view.SpotFogEnabled() || view.VignetteFadeEnabled());
  }

  TestGame Game;
};

TEST_F(Gallery, IsSolvedByPointingAndNoddingAndLeavesTheCameraAsItFoundIt) {
  Look("gallery_entry");
  SolveGallery(Game);
  AwaitState("Solved");

  const Picture lit = Look("gallery_solved");
  ExpectWithinBudget();
  // Runs along with the colours, so their order must stay red, green, blue to match the channels
  // of a Color.
  int channel = 0;
  for (const std::string color : {"Red", "Green", "Blue"}) {
    SCOPED_TRACE(color);
    const Vector3 ring = Game.Find("Optics/" + color + "Ring")->Position();
    const Ref<Object> ray = Game.Find("Optics/Prism/" + color + "/Ray");
    EXPECT_THAT(ray->TransformPoint(Axis::Up), IsNear(ring, 0.05f));
    // Looks at the middle of the ray and at a point 9 cm from the ring's centre. Comparing the
    // channel with the brightness of the same pixel keeps white light from passing.
    for (const Vector3& point : {ray->TransformPoint({0, 0.5f, 0}), ring + Vector3(0, 0, 0.09f)}) {
      EXPECT_GT(lit.At(point)[channel], Brightness(lit.At(point)) + 0.15f);
    }
    ++channel;
  }

  Game.Run(8s);
  Look("gallery_dawn");
  EXPECT_GT(engine::Environment::Active().FogStartDistance, 13);
  // The driver has handed the fog back, and the distance it reached remains.
  EXPECT_FALSE(SetFogParameter::Instance()->IsEnabled());

  AwaitState("WatchingPair");
  User(Game).Face(0, 0);
  Game.Run(2s);
  ExpectPlainView();
  EXPECT_GT(TakePicture("gallery_watched").ShareOf([](Color seen) { return Brightness(seen) > 0.4f; }),
            0.02f);
  AwaitState("WatchingDoor");
  Game.Run(1s);
  TakePicture("gallery_watched_door");
  AwaitState("Leaving");
  Game.Run(5.5s);
  TakePicture("gallery_leaving");
  AwaitArea(Game, "Workshop");
  Game.Run(1s);
  ExpectPlainView();
  EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty());
}

// The mirror is right after one pull, the half mirror after one and the prism after two. Each
// wrong combination must leave the state at "Puzzling".
TEST_F(Gallery, StaysShutUntilAllThreeAreRightAtOnce) {
  Pull("Mirror");
  Pull("Mirror");  // and back again
  Pull("HalfMirror");
  Pull("Prism");
  Pull("Prism");
  EXPECT_EQ(State(), "Puzzling");
  EXPECT_FALSE(Game.Find<ReflectedLight>("Optics/Prism/Red")->IsShow());

  Pull("Prism");  // once too often
  Pull("Mirror");
  EXPECT_EQ(State(), "Puzzling");
  // Light now reaches the prism and leaves it, but a shining exit alone must not solve the puzzle.
  EXPECT_TRUE(Game.Find<ReflectedLight>("Optics/Prism/Blue")->IsShow());
  PointAndListen(Game, "Cranks/Prism/Offer");
  Look("gallery_asking");
  ExpectWithinBudget();
  User(Game).LookAt(Partner::Instance()->NeckTransform()->Position());
  // Refusing must leave the prism alone. It stands at three pulls; three more make six, which is
  // the same as two, since four pulls bring it round.
  User(Game).ShakeHead();

  for (int turn = 0; turn < 3; ++turn) Pull("Prism");
  EXPECT_EQ(State(), "Solved");
}

TEST_F(Gallery, ShowsLirraAndThePlayerInTheWallMirror) {
  // The mirror is the plane z = 2.94, so a point appears as far behind it as it stands before it:
  // the face at z = -1.4 is seen at 7.28.
  const auto reflected = [](Vector3 point) { return Vector3(point.x, point.y, 2 * 2.94f - point.z); };
  const Vector3 face = reflected({0, 1.16f, -1.4f});
  const Vector3 dress = reflected(Partner::Instance()->Owner().Position() + Vector3(0, 0.6f, 0));
  const Picture mirrored = Look("gallery_mirror", {0, 1.1f, 3}, {.FieldOfView = 32});
  EXPECT_GT(mirrored.At(face).R, mirrored.At(face).B + 0.05f) << "his skin, before a blue wall";
  EXPECT_GT(mirrored.At(dress).B, mirrored.At(dress).R + 0.1f) << "her blue dress, before the wood";
}

}  // namespace
}  // namespace game
