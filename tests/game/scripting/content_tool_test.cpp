/*
 * Runs the content tool as a separate process through the shell and judges it by its printed text
 * and its exit status. The checking tests write a small content folder, pass its path to the tool
 * and compare the summary or look for fragments of the messages. Status 0 goes with a folder
 * without mistakes, 1 with one that has mistakes, and 2 with a command or folder that the tool
 * cannot use.
 */
#include <sys/wait.h>

#include <cstdio>

#include "engine/core/format.h"
#include "support/folders.h"

namespace test {
namespace {

using testing::HasSubstr;

struct Outcome {
  // The tool's exit code, or -1 when the process did not exit normally, as after a signal.
  int Status;
  std::string Output;
};

// The words of the program's command are quoted here, but the arguments reach the shell as they
// are, so a caller quotes a path itself.
Outcome RunTool(std::string_view arguments) {
  std::string command;
  for (const std::string& word : ProgramCommand("lirra-content")) command += engine::Format("'{0}' ", word);
  // popen hands back standard output only, so the error stream is joined to it; otherwise messages
  // written there would be missing from Output.
  command += engine::Format("{0} 2>&1", arguments);
  FILE* const pipe = popen(command.c_str(), "r");
  std::string output;
  // The letter is an int because EOF has to differ from the byte 0xFF. Reading to the end before
  // pclose also keeps the tool from writing into a closed pipe.
  for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit code, and WEXITSTATUS means something only if
  // WIFEXITED holds.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

Outcome Check(const TemporaryFolder& folder) {
  return RunTool(engine::Format("check '{0}'", folder.Path().string()));
}

TEST(ContentTool, AcceptsNamesThatAnotherFileDefinesAndATemplateThatNeedsItsPlace) {
  const TemporaryFolder folder;
  // Taken alone, Bell has no ../Door beside it, and OPEN is known only from Machines/Door. Porch
  // supplies the neighbour, so neither may be reported.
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
  // The byte E9 followed by a line feed cannot be UTF-8, where it would have to begin a longer
  // sequence.
  folder.Write("Latin1.yaml", "name: Caf\xe9\n");
  folder.Write("Words.yaml", R"(CaptionSO:
  - {Id: LANGUAGE_TABLE, Captions: [en, ja]}
  - {Id: Hello, Captions: [Hello, こんにちは]}
  - {Id: Hello, Captions: [Hi, やあ]}
  - {Id: Short, Captions: [Only English]}
)");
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
- components:
    - SaveDataManager: {Key: Lirra.SavedGäme1, IV: quiet-wheelchair}
    - AreaManager:
        _AreaSO: [{Id: Start, SceneName: Start, Exit0: Lost}]
        _AreaGroupSO: [{Id: Fork, AreaName: Gone}]
)");
  const Outcome outcome = Check(folder);
  EXPECT_EQ(outcome.Status, 1);
  // The first seventeen fragments stand for one mistake apiece, and the last one pins the total.
  // HasSubstr alone would not notice a mistake that is reported twice; the total does.
  for (const auto* line :
       {"Broken.yaml:1: ", "Broken.png: ", "Unplaced.yaml:1: unknown type",
        "Unused.yaml:1: no LevelFsm names",
        "Room.yaml:4: no state machine has a transition for the event \"NOWHERE\"",
        "Room.yaml:5: no state machine has the variable", "Room.yaml:9: there is no state",
        "Room.yaml:11: no animator controller has the parameter",
        "Room.yaml:12: no animator controller has the state", "Room.yaml:13: no timeline has the track",
        "Room.yaml:14: no state machine has a transition", "Latin1.yaml:1: the text is not valid UTF-8",
        "Words.yaml:4: the id \"Hello\" is given twice, first on line 3",
        "Words.yaml:5: the row \"Short\" has no text for ja",
        "Room.yaml:16: The cipher's key and IV must be 16",
        "Room.yaml:18: Exit0 leads to \"Lost\", which is neither an area nor a group",
        "Room.yaml:19: the group \"Fork\" leads to \"Gone\", which is not an area",
        "7 files checked, 17 mistakes"}) {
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
