/*
 * Puts the partner through errands in an ErrandRoom that each test builds afresh, so no state
 * passes between tests. A test changes her model, controller or mode, pushes chains such as a walk
 * or a question, and steps the room until they end. What she wears is read from a global FSM
 * variable, because a model swap has to republish it for others to follow. The later tests measure
 * the trembling of her eyes frame by frame and the colliders on her ribbon before, during and
 * after additions.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator_controller.h"
#include "game/body/feet/footstep.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/partner/errand_room.h"
#include "support/hearing.h"
#include "support/matchers.h"

using namespace test;
using engine::Object;
using engine::Ref;
using ModelType = game::PartnerModelBinding::ModelType;

namespace {

// Dereferences the lookup unchecked, so the variable must exist and hold a Ref<Object>. The
// reference comes back by value, which lets `everyday` go on naming the first model after a swap
// has republished the variable.
Ref<Object> Published(std::string_view name) { return *engine::GlobalFsmVariables().Find<Ref<Object>>(name); }

}  // namespace

TEST(Partner, WearsACopyOfHerSecondModelAndKeepsHerController) {
  ErrandRoom room;
  game::Partner& lirra = room.Lirra();
  room.Provide("Other", "AnimatorController: {base: Partner/LirraController}");
  const auto controller = engine::Load<engine::AnimatorController>("Other");
  lirra.OverrideAnimatorController(controller);
  const Ref<Object> everyday = Published("PARTNER_ANIMATOR");

  lirra.SetModelBinding(ModelType::Ending);
  const Ref<Object> summer = Published("PARTNER_ANIMATOR");
  // Asking for the model she already wears and asking for the unknown type 7 must both leave the
  // published animator alone; the unknown one is also logged.
  lirra.SetModelBinding(ModelType::Ending);
  lirra.SetModelBinding(static_cast<ModelType>(7));
  EXPECT_TRUE(room.Log().Has("has no model of type"));
  EXPECT_EQ(Published("PARTNER_ANIMATOR"), summer);
  // The everyday model is only switched off, since she returns to it below. The second model is a
  // copy and is gone a frame after she takes it off.
  EXPECT_FALSE(everyday->IsActive());
  EXPECT_EQ(lirra.GetAnimator()->Controller(), controller);
  EXPECT_TRUE(lirra.NeckTransform()->IsChildOf(*summer) &&
              Published("PARTNER_EYEPOINTER_DETECTOR")->IsChildOf(*summer));

  const auto walk = room.Push(room.WalkTo("Left"));
  // testing::Matches turns the matcher into a predicate, so it can be polled every frame instead
  // of being asserted once.
  const auto steps = testing::Matches(testing::Contains(testing::HasSubstr("Footstep")));
  EXPECT_TRUE(room.RunUntil([&] { return steps(PlayingSounds()); }));
  EXPECT_EQ(lirra.IK()->GetSmoothLookAt().Target(), room.Find("Left"));
  ASSERT_TRUE(room.Ends(walk));
  EXPECT_THAT(summer->Position(), IsNear({-2.5f, 0, 0.5f}, 0.15f));

  lirra.SetModelBinding(ModelType::Default);
  room.Step();
  EXPECT_FALSE(summer);
  EXPECT_TRUE(everyday->IsActive());
  EXPECT_EQ(lirra.GetAnimator()->Controller(), controller);
  // A null controller lifts the override, so she falls back to a controller other than the one
  // loaded above.
  lirra.OverrideAnimatorController(nullptr);
  EXPECT_NE(lirra.GetAnimator()->Controller(), controller);
  EXPECT_TRUE(room.Ends(room.Push(room.WalkTo("Right"))));
  EXPECT_THAT(everyday->Position(), IsNear({2.5f, 0, 0.5f}, 0.15f));
}

TEST(Partner, TakesANodInHerSecondModelToo) {
  ErrandRoom room;
  room.Lirra().SetModelBinding(ModelType::Ending);
  ASSERT_TRUE(room.Ends(room.Push(room.WalkTo("Left"))));
  const auto question = room.Push(room.AskAbout("Right"));
  // The user has to face her first, because a nod made while looking elsewhere counts as no
  // answer.
  User(room).LookAt(room.Lirra().NeckTransform()->Position());
  room.Run(2s);
  User(room).Nod();
  // A chain may also end without succeeding, so its end alone would not prove that the nod was
  // taken.
  EXPECT_TRUE(room.Ends(question) && question->IsSucceeded());
}

TEST(Partner, StopsAndForgetsInEventMode) {
  ErrandRoom room;
  room.Push(room.WalkTo("Left"));
  room.Run(1.5s);
  // The timer reads -1 while she is busy; it counts up from zero once she is left alone.
  EXPECT_EQ(room.Lirra().IdleTimer(), -1);
  room.Lirra().SetEventMode(true);
  // One EXPECT_FALSE over the whole disjunction demands that navigation, the current chain and the
  // footsteps have all stopped, within the call and without a frame in between.
  EXPECT_FALSE(room.Lirra().LocoAgent()->IsNavigating() || room.AI().CurrentChain() ||
               room.Lirra().GetFootstep()->IsEnabled());
  room.Run(2s);
  EXPECT_FALSE(room.Lirra().IsIdle());

  room.Lirra().SetEventMode(false);
  room.Run(1s);
  // One second after event mode ends the timer reads about 1, so the two seconds spent in event
  // mode were not counted.
  EXPECT_NEAR(room.Lirra().IdleTimer(), 1, 0.03f);
  EXPECT_FALSE(room.Log().Has("[SetEventMode]")) << "her informational lines are silent once she has started";
}

TEST(Partner, ReportsOnlyHerLatestFixedTurnAndOnlyAtItsEnd) {
  ErrandRoom room;
  std::vector<float> yaws;
  // The second turn replaces this one before a frame has run. If this callback still ran, its 0
  // would appear in the list as an extra element.
  room.Lirra().FixedTurn(-1, [&] { yaws.push_back(0); });
  room.Lirra().FixedTurn(1, [&] { yaws.push_back(room.Body().EulerAngles().y); });
  room.Run(4s);
  // The yaw is read inside the callback, so a report made too early would show an angle well short
  // of 90.
  EXPECT_THAT(yaws, testing::ElementsAre(testing::FloatNear(90, 5)));
}

TEST(EyeJitterController, TremblesAsTheStateSaysAndNeverDrifts) {
  ErrandRoom room;
  const Ref<Object> eye = room.Lirra().GetSkeletonRoot()->FindBone("SKLq_L_Eye");
  // Takes the largest roll to either side over 600 frames. DeltaAngle folds the angle around zero:
  // a roll of 359.8 degrees counts as 0.2, not as a huge swing.
  const auto widest_roll = [&] {
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
      room.Step();
      widest = std::max(widest, std::abs(engine::DeltaAngle(0, eye->LocalEulerAngles().z)));
    }
    return widest;
  };
  EXPECT_NEAR(widest_roll(), 0.27f, 0.04f);
  room.Lirra().GetAnimator()->SetTrigger("Cower");
  EXPECT_NEAR(widest_roll(), 0.85f, 0.06f);
  // The second of running lets her leave the cowering state before measuring. Getting the first
  // width back also shows that the tremble has not added up into a lasting offset.
  room.Lirra().ForceIdle(false);
  room.Run(1s);
  EXPECT_NEAR(widest_roll(), 0.27f, 0.04f);
  // Parameters that set only the interval leave the rest at their defaults, and the controller
  // must then switch itself off.
  room.Lirra().SetEyeJitterParams({.JitterInterval = {1, 1}});
  EXPECT_FALSE(room.Lirra().CurrentModelBinding()->EyeJitterControllers().front()->IsEnabled());
}

TEST(PartnerModelBinding, GivesTheRibbonItsOwnCollidersBackWhateverWasAdded) {
  ErrandRoom room;
  room.Load(R"(
- {name: Post, layer: ClothCollider, components: [CapsuleCollider]}
- {name: Knob, layer: ClothCollider, components: [SphereCollider]}
- {name: Stray, components: [SphereCollider]})");
  game::PartnerModelBinding& model = *room.Lirra().CurrentModelBinding();
  const engine::Cloth& ribbon = *model.RibbonCloth();
  const auto own_capsules = ribbon.CapsuleColliders();
  const size_t own_spheres = ribbon.SphereColliders().size();
  const auto post = room.Find<engine::Collider>("Post"), knob = room.Find<engine::Collider>("Knob");

  // Of the four entries, post and knob are taken, Stray is refused with a log line for its missing
  // layer, and the empty reference must do no harm.
  model.AddRibbonClothColliders(
      std::array{post, knob, room.Find<engine::Collider>("Stray"), Ref<engine::Collider>()});
  EXPECT_TRUE(room.Log().Has("レイヤーをClothColliderに設定してください。SceneObject:Stray"));
  EXPECT_EQ(ribbon.CapsuleColliders().front(), post);

  // With n capsules of its own and a limit of L, this makes L - n posts. Added to the n + 1
  // already registered they would come to L + 1, one too many.
  std::vector too_many(model.ClothCapsuleLimit - own_capsules.size(), post);
  too_many.push_back(knob);
  model.AddRibbonClothColliders(too_many);
  EXPECT_TRUE(room.Log().Has("Clothへのコライダーの登録が重複しています。"));
  // The capsules that would pass the limit are left out, while the knob goes in a second time: a
  // duplicate is logged but still registered, hence two more spheres.
  EXPECT_EQ(ribbon.CapsuleColliders().size(), own_capsules.size() + 1);
  EXPECT_EQ(ribbon.SphereColliders().size(), own_spheres + 2);

  model.RevertRibbonClothColliders();
  EXPECT_EQ(ribbon.CapsuleColliders(), own_capsules);
  EXPECT_EQ(ribbon.SphereColliders().size(), own_spheres);
}
