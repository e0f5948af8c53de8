/*
 * Checks how YAML content becomes objects, components and shared assets, and how mistakes in it
 * are reported. The types here declare their content keys in Describe, and the fixture registers
 * them and provides a template before a test loads anything. Tests then load a scene, look at the
 * resulting fields, references and event handlers, and take expected complaints from the log.
 */
#include "engine/scene/event.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using namespace test;

struct Palette : Asset {
  static void Describe(Fields<Palette>& fields) {
    fields.Add("tint", &Palette::Tint);
    fields.Add("next", &Palette::Next);
  }
  Color Tint;
  std::shared_ptr<Palette> Next;
};

// Holds a field of each kind the tests need: a ranged number, an enum, object references, an asset
// and an event. The content keys are the strings given in Describe, which differ from some member
// names, such as "mode" for Setting.
struct Knob : Component {
  enum class Mode { Off, Low, High };

  static void Describe(Fields<Knob>& fields) {
    fields.Add("level", &Knob::Level).Range(0, 10);
    fields.Add("mode", &Knob::Setting);
    fields.Add("others", &Knob::Others);
    fields.Add("palette", &Knob::Colors);
    fields.Add("turned", &Knob::Turned);
    fields.Handler("SetLevel", &Knob::SetLevel);
  }
  void SetLevel(float level) { Level = level; }

  float Level = 1;
  Mode Setting = Mode::Off;
  std::vector<Ref<Knob>> Others;
  std::shared_ptr<Palette> Colors;
  Event<float> Turned;
};

struct Labelled {
  virtual ~Labelled() = default;
  std::string Label;
};

/// Knob is not its first base, so the inherited fields lie at an offset.
struct NamedKnob : Labelled, Knob {
  static void Describe(Fields<NamedKnob>& fields) {
    fields.Inherit<Knob>();
    // Content that leaves out this key is reported instead of loaded with an empty label.
    fields.Add("label", &NamedKnob::Label).Required();
  }
};

// The leading slash starts at the template's own root, so each placement refers to its own Inner,
// and ".." leads from Inner back to the parent.
constexpr auto Panel = R"(
components: [Knob: {level: 2, mode: High, others: [/Inner], turned: {object: Inner, handler: SetLevel}}]
children: [{name: Inner, components: [Knob: {others: [..]}]}]
)";

class Content : public testing::Test {
 protected:
  Content() { Game.Register<Knob, NamedKnob, Palette>().Provide("Panel", Panel); }
  TestGame Game;
};

TEST_F(Content, EachPlacementOfATemplateKeepsItsOwnReferencesAndOverrides) {
  Game.Load(R"(
- {name: One, template: Panel}
- name: Two
  template: Panel
  components: [Knob: {level: 5}]
  overrides: {"**/Inner": {position: [0, 1, 0], components: [Knob: {others: [/One]}]}}
)");
  const auto one = Game.Find<Knob>("One"), two = Game.Find<Knob>("Two");
  EXPECT_EQ(one->Level, 2);
  EXPECT_EQ(two->Level, 5);
  // An override replaces just the keys it names: level becomes 5, while mode keeps the template's
  // High.
  EXPECT_EQ(two->Setting, Knob::Mode::High);
  EXPECT_TRUE(two->Others.at(0) == Game.Find<Knob>("Two/Inner"));
  // This path was written in the scene, so its slash starts at the scene's root and finds One,
  // unlike the template's "/Inner" above.
  EXPECT_TRUE(Game.Find<Knob>("Two/Inner")->Others.at(0) == one);
  EXPECT_THAT(Game.Find("Two/Inner")->Position(), IsNear({0, 1, 0}));
}

TEST_F(Content, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
  Game.Load("[{name: Far, components: [Knob]}]");
  Object& original = Load<Template>("Panel")->Instantiate();
  original.GetComponent<Knob>()->Others.push_back(Game.Find<Knob>("Far"));
  Object& copy = original.Copy();

  const Knob& knob = *copy.GetComponent<Knob>();
  // References to objects within the copied tree move to their counterparts in the copy, while the
  // one to Far stays. The event's handler moves as well, so turning the copy's knob leaves the
  // original's Inner at its default of 1.
  EXPECT_EQ(&knob.Others.at(0)->Owner(), copy.Find("Inner"));
  EXPECT_TRUE(knob.Others.at(1) == Game.Find<Knob>("Far"));
  knob.Turned(7);
  EXPECT_EQ(copy.Find("Inner")->GetComponent<Knob>()->Level, 7);
  EXPECT_EQ(original.Find("Inner")->GetComponent<Knob>()->Level, 1);
}

TEST_F(Content, InheritedFieldsAndHandlersReachTheRightBase) {
  Game.Load(R"(
- name: A
  components:
    - NamedKnob: {label: big, level: 3, turned: [{handler: NamedKnob.SetLevel, argument: 9}, {handler: SetActive, argument: false}]}
)");
  const auto knob = Game.Find<NamedKnob>("A");
  EXPECT_EQ(knob->Label, "big");
  EXPECT_EQ(knob->Level, 3);
  knob->Turned(4);
  // The argument fixed in the content wins over the value the event is raised with, so 9 arrives
  // and not 4. The second handler names no object and acts on the knob's own.
  EXPECT_EQ(knob->Level, 9);
  EXPECT_FALSE(knob->Owner().IsActive());
}

TEST_F(Content, AssetsAreSharedByPathUntilNothingHoldsThem) {
  Game.Provide("Warm", "Palette: {tint: '#ff8000'}");
  Game.Load("[{name: A, components: [Knob: {palette: {next: Warm}}]}]");
  // A weak pointer is needed here, since a shared one would itself keep the asset alive and hide
  // the release.
  const std::weak_ptr<Palette> warm = Load<Palette>("Warm");
  Global<Assets>().ReleaseUnused();
  // Knob A holds the inline palette, which in turn holds Warm, so Warm survives the clean-up.
  EXPECT_EQ(Game.Find<Knob>("A")->Colors->Next, warm.lock());
  // Colours are converted from sRGB to linear: 0x80 is 0.502, which becomes about 0.216.
  EXPECT_NEAR(warm.lock()->Tint.G, 0.216, 1e-3);

  // Dropping the inline palette also drops its hold on Warm, but the asset goes only with the next
  // release.
  Game.Find<Knob>("A")->Colors = nullptr;
  Global<Assets>().ReleaseUnused();
  EXPECT_TRUE(warm.expired());
}

TEST_F(Content, ANumberOutsideItsRangeNeverReachesTheField) {
  for (const char* level : {"11", "-1", ".inf", "-.inf"}) {
    // Doubled braces come out as single ones, so the text is valid YAML. The object is still
    // created, and its level keeps the default of 1.
    Game.Load(Format("[{{name: Knob{0}, components: [Knob: {{level: {0}}}]}}]", level));
    EXPECT_EQ(Game.Log().Take(":1: level must be from 0 to 10"), 1) << level;
    EXPECT_EQ(Game.Find<Knob>(Format("Knob{0}", level))->Level, 1) << level;
  }
}

TEST_F(Content, EachMistakeIsReportedOnceWithItsLine) {
  // The leading newline puts Loop's fault on its second line, so that the reported line number can
  // be told from a constant 1.
  Game.Provide("Loop", "\nchildren: [{template: Loop}]").Provide("Ring", "Palette: {next: Ring}");
  const std::pair<const char*, const char*> cases[] = {
      {"components: [Knob: {level: 1}", ":3: end of sequence flow not found"},
      {"components: [Nob]", ":2: unknown type \"Nob\""},
      {"components: [Palette]", ":2: Palette is not a component"},
      {"components: [NamedKnob]", ":2: NamedKnob needs \"label\""},
      {"components: [Knob: {lvl: 1}]", ":2: Knob has no key \"lvl\""},
      {"components: [Knob: {level: loud}]", ":2: wrong value for level: expected float"},
      {"components: [Knob: {mode: Max}]", ":2: wrong value \"Max\": expected one of Off, Low, High"},
      {"components: [Knob: {others: [../B]}]", ":2: there is no object at \"../B\""},
      {"components: [Knob: {others: 3}]", ":2: expected a list"},
      {"components: [Knob: {turned: {handler: Spin}}]", ":2: A has no handler \"Spin\""},
      {"components: [Knob: {palette: Panel}]", ":2: \"Panel\": not a Palette"},
      {"components: [Knob: {palette: Ring}]", "Ring.yaml:1: \"Ring\": contains itself"},
      {"name: B", ":2: duplicate key \"name\""},
      {"colour: red", ":2: an object has no key \"colour\""},
      {"layer: Sky", ":2: unknown layer \"Sky\""},
      {"children: &self [*self]", ":2: an alias inside its own anchor"},
      {"template: ../content/Panel", ":2: \"../content/Panel\": not found"},
      {"template: Loop", "Loop.yaml:2: the template \"Loop\" contains itself"},
  };
  for (const auto& [line, error] : cases) {
    Game.Load(Format("- name: A\n  {0}\n", line)).Step();
    EXPECT_EQ(Game.Log().Take(error), 1) << line;
  }
}

}  // namespace
