/*
 * Checks that a GimmickRoot hands the values of its EventList to the state machines it names,
 * early enough for their first state to use them. Both tests load one scene. The first steps the
 * game and then reads variables, activity and log; the second edits the entries of one event
 * directly, without a step.
 */
#include "game/stage/gimmick_root.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

using namespace test;
using game::GimmickEvent;

namespace {

constexpr const char* Gimmick = R"(
- name: Gimmick
  components:
    - GimmickRoot:
        EventList:
          - {}
          - FSM: Counter
            UseEventVariables:
              - {VariableName: count, Type: Trigger, Number: 3}
              - {VariableName: count, Number: 4}
              - {VariableName: Speed, Type: Decimal, Decimal: 1.5}
              - {VariableName: Word, Type: Trigger, Trigger: OPEN}
              - {VariableName: Door, Type: SceneObject, Object: Spare}
              - {VariableName: Look, Type: Resource, Resource: Materials/Glass}
              - {VariableName: Gone}
          - {FSM: Spare, ActivateOnStart: false, UseEventVariables: [{VariableName: count, Number: 9}]}
  children:
    - name: Counter
      active: false
      components:
        - LevelFsm:
            variables: {int count: 0, int Unset: 7, float Speed: 0, string Word: "", object Door: , asset Look: , bool Flag: true}
            states: {Start: {do: [CompareInt: {value: $count, with: 3, equal: Placed}]}, Placed: {}}
    - {name: Spare, components: [LevelFsm: {variables: {int count: 0}, states: {Start: {}}}]})";

}  // namespace

TEST(GimmickRoot, WritesItsValuesBeforeTheMachinesStart) {
  TestGame game;
  game.Load(Gimmick).Step(2);
  const auto counter = game.Find<engine::LevelFsm>("Counter");
  engine::FsmVariables& values = counter->Variables();
  // count starts at 0 and only a 3 leads from Start to Placed, so the 3 must be in the variable
  // when Start compares it.
  EXPECT_EQ(counter->ActiveStateName(), "Placed");
  EXPECT_EQ(*values.Find<float>("Speed"), 1.5f);
  EXPECT_EQ(*values.Find<std::string>("Word"), "OPEN");
  EXPECT_EQ(*values.Find<engine::Ref<engine::Object>>("Door"), game.Find("Spare"));
  EXPECT_TRUE(*values.Find<std::shared_ptr<engine::Asset>>("Look"));
  EXPECT_EQ(*values.Find<int32_t>("Unset"), 7);
  // Unset has no entry in the event, so it keeps its own 7 and is reported once.
  EXPECT_EQ(game.Log().Count("GimmickのGimmickRootにUnsetが設定されていません。"), 1);
  EXPECT_EQ(game.Log().Count("FSMが設定されていません(SceneObject=Gimmick)"), 1);

  // ActivateOnStart is false here, which leaves the object inactive but must not hold back its
  // value 9.
  EXPECT_FALSE(game.Find("Spare")->IsActive());
  EXPECT_EQ(*game.Find<engine::LevelFsm>("Spare")->Variables().Find<int32_t>("count"), 9);
}

TEST(GimmickEvent, KeepsItsEntriesInStepWithItsMachine) {
  TestGame game;
  auto& events = game.Load(Gimmick).Find<game::GimmickRoot>("Gimmick")->EventList;
  // The first event names no machine, so there are no variables to take an entry from.
  EXPECT_FALSE(events[0].AddUseEventVariable());

  GimmickEvent& event = events[1];
  EXPECT_TRUE(event.AddUseEventVariable());
  event.RemoveNotExistsVariables();
  event.SortVariableList();
  std::vector<std::string> names;
  for (const auto& entry : event.UseEventVariables) names.push_back(entry.VariableName);
  // Gone is dropped because Counter has no such variable, and Unset is the entry that was added.
  // Entries are grouped by type, not by name: one count stands by Unset, the other by Word, its
  // fellow Trigger.
  EXPECT_THAT(names, testing::ElementsAre("count", "Unset", "Door", "count", "Word", "Speed", "Look"));
}
