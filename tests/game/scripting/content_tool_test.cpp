#include <sys/wait.h>

#include <cstdio>

#include "engine/core/format.h"
#include "support/folders.h"

namespace test {
namespace {

using testing::HasSubstr;

struct Outcome {
  int Status;
  std::string Output;
};

Outcome RunTool(std::string_view arguments) {
  std::string command;
  for (const std::string& word : ProgramCommand("lirra-content")) command += engine::Format("'{0}' ", word);
  command += engine::Format("{0} 2>&1", arguments);
  FILE* const pipe = popen(command.c_str(), "r");
  std::string output;
  for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Outcome Check(const TemporaryFolder& folder) {
  return RunTool(engine::Format("check '{0}'", folder.Path().string()));
}

TEST(ContentTool, AcceptsNamesThatAnotherFileDefinesAndATemplateThatNeedsItsPlace) {
  const TemporaryFolder folder;
  folder.Write("Props/Bell.yaml",
               "components: [LevelFsm: {states: {Ring: {do: [SendEvent: {event: OPEN, to: ../Door}]}}}]");
  folder.Write("Machines/Door.yaml", "StateMachine: {states: {Shut: {on: {OPEN: Open}}, Open: {}}}");
  folder.Write("Scenes/Porch.yaml",
               "[template: Props/Bell, {name: Door, components: [LevelFsm: {machine: Machines/Door}]}]");
  const Outcome outcome = Check(folder);
  EXPECT_EQ(outcome.Output, "3 files checked, 0 mistakes\n");
  EXPECT_EQ(outcome.Status, 0);
}

TEST(ContentTool, ReportsEveryKindOfMistakeOnceWithItsPlace) {
  const TemporaryFolder folder;
  folder.Write("Broken.yaml", "name: [");
  folder.Write("Broken.png", "not a picture");
  folder.Write("Unplaced.yaml", "components: [Lihgt]");
  folder.Write("Unused.yaml", "StateMachine: {states: {Only: {}}}");
  folder.Write("Scenes/Room.yaml", R"(- components:
    - PlayableDirector:
        timeline:
          - FSMSendEventTrack: {clips: [{_EventName: NOWHERE}]}
          - PlaySEPlayable: {_IDVariableName: Nothing}
    - LevelFsm:
        states:
          Only:
            next: Elsewhere
            do:
              - AdvancedSetAnimatorTrigger: {ReferenceType: Partner, Trigger: Somersault}
              - AdvancedGetAnimatorCurrentStateInfoIsName: {CheckName: Flying}
              - SetMuteTimelineTrack: {TrackNames: [Drums]}
              - SendEvent: LOST
)");
  const Outcome outcome = Check(folder);
  EXPECT_EQ(outcome.Status, 1);
  for (const auto* line :
       {"Broken.yaml:1: ", "Broken.png: ", "Unplaced.yaml:1: unknown type",
        "Unused.yaml:1: no LevelFsm names",
        "Room.yaml:4: no state machine has a transition for the event \"NOWHERE\"",
        "Room.yaml:5: no state machine has the variable", "Room.yaml:9: there is no state",
        "Room.yaml:11: no animator controller has the parameter",
        "Room.yaml:12: no animator controller has the state", "Room.yaml:13: no timeline has the track",
        "Room.yaml:14: no state machine has a transition", "5 files checked, 11 mistakes"}) {
    EXPECT_THAT(outcome.Output, HasSubstr(line));
  }
}

TEST(ContentTool, AMistypedCommandOrFolderIsNoSuccess) {
  EXPECT_EQ(RunTool("chekc").Status, 2);
  EXPECT_EQ(RunTool("check /no/such/folder").Status, 2);
}

TEST(ContentTool, TheReferenceGivesKeysTypesAndDefaults) {
  const Outcome outcome = RunTool("reference");
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_THAT(outcome.Output, HasSubstr("| `Drag` | float or \\$variable | `1` |"));
  EXPECT_THAT(outcome.Output, HasSubstr("### PlayTimelinePlayable\n\nTrack: `PlayTimelineTrack`."));
  EXPECT_THAT(outcome.Output, HasSubstr("| `_WrapMode` | Hold, Loop, None | `Hold` |"));
}

}  // namespace
}  // namespace test
