#pragma once

#include "engine/fsm/level_fsm.h"
#include "game/flow/areas/game_manager.h"
#include "game/frame/save/save_data_manager.h"
#include "support/boot.h"

namespace test {

/// The scene of a room with a floor, both entry points and the exit markers Exit0 to Exit2, of which Exit1 is
/// inactive. `fields` are added to the Room, and `others` to the scene.
inline std::string RoomScene(std::string_view fields = "", std::string_view others = "") {
  return engine::Format(R"(
- name: Room
  components:
    - NavMeshSurface
    - Room: {{_PlayerEntryTransform: PlayerEntry, _PartnerEntryTransform: PartnerEntry, {0}}}
  children:
    - {{name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {{size: [8, 1, 8]}}]}}
    - {{name: PlayerEntry, position: [1, 0, -2], rotation: [0, 90, 0]}}
    - {{name: PartnerEntry, position: [-2, 0, 1], rotation: [0, 180, 0]}}
    - {{name: Exit0, components: [ExitInfo: {{_ExitNo: 0}}]}}
    - {{name: Exit1, active: false, components: [ExitInfo: {{_ExitNo: 1}}]}}
    - {{name: Exit2, components: [ExitInfo: {{_ExitNo: 2}}]}}
{1})",
                        fields, others);
}

/// The real game with a table of small areas in place of the sample's. Fork's Exit1 leads nowhere on purpose,
/// and the content error that reading the table gives for it is expected.
struct SmallAreas : TestGame {
  explicit SmallAreas(const std::filesystem::path& extra_root = {}) : TestGame(1, extra_root) {
    Provide("Tables/Areas", R"(
AreaSO:
  - {Id: Main, SceneName: Main, ExitDemoType: None}
  - {Id: Fork, SceneName: Fork, IsSave: true, ExitDemoType: None, Exit0: Cellar, Exit1: Nowhere, Exit2: Porch,
     Exit3: ByProgress, Exit4: NeverMet}
  - {Id: Cellar, SceneName: Plain, IsSave: true, ExitDemoType: None, Exit0: Fork}
  - {Id: Porch, SceneName: Plain, ExitDemoType: None, Exit0: Fork}
  - {Id: End, SceneName: Plain, ExitDemoType: TrueEndLoop, Exit0: Porch}
  - {Id: Chapter2_TE03b, SceneName: Plain, ExitDemoType: TrueEndLoop, Exit0: End}
  - {Id: Special, SceneName: Special, IsSave: true, ExitDemoType: None, Exit0: Porch})");
    Provide("Tables/AreaGroups", R"(
AreaGroupSO:
  - {Id: ByProgress, Condition1: {Type: Clear, Param: Cellar}, Condition2: {Type: NotClear, Param: End}, AreaName: End}
  - {Id: NeverMet, Condition2: {Type: LoopCount, Param: "9"}, AreaName: End}
  - {Id: ByProgress, AreaName: Porch})");
    Provide("Scenes/Fork", RoomScene("_Exits: [Exit0, Exit1, Exit2]"));
    Provide("Scenes/Plain", RoomScene());
  }
  ~SmallAreas() { Log().Take(NowhereError); }

  static constexpr std::string_view NowhereError =
      R"(Tables/Areas.yaml:4: Exit1 leads to "Nowhere", which is neither an area nor a group)";

  static game::GameManager& Manager() { return *game::GameManager::Instance(); }
  static game::UserData& Slot() { return *game::SaveDataManager::CurrentUserData(); }

  void FinishChange() {
    Await(*this, "the change's end", [] { return !Manager().IsLoading(); }, 60s);
  }

  /// Runs actions in a machine of their own, and answers the state that it has come to: Yes, No, or Done when
  /// they finished with no event. `$Text` is a string variable.
  std::string Do(std::string_view actions) {
    if (Machine) Machine->Owner().Destroy();
    const std::string name = engine::Format("Machine{0}", ++Machines);
    Load(engine::Format(
        "- name: {0}\n  components: [LevelFsm: {{variables: {{string Text: ''}},\n"
        "    states: {{Acting: {{do: [{1}], next: Done}}, Done: {{}}, Yes: {{}}, No: {{}}}}}}]",
        name, actions));
    Machine = Find<engine::LevelFsm>(name);
    Step();
    return std::string(Machine->ActiveStateName());
  }

  /// Runs a ChangeArea action with these fields, and the change that it starts.
  void Change(std::string_view fields) {
    Do(engine::Format("ChangeArea: {0}", fields));
    FinishChange();
  }

  engine::Ref<engine::LevelFsm> Machine;
  int Machines = 0;
};

}  // namespace test
