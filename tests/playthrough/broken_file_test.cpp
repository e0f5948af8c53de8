// To break every file in turn, which takes some fifteen minutes and so is left out of ./check:
//   LIRRA_BREAK_EVERY_FILE=1 playthrough_tests --gtest_filter='*EveryFile*'

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "app/content_roots.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/video/video_player.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/walkthrough/going_on.h"
#include "support/walkthrough/hall.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::Assets;
namespace Time = engine::Time;

enum class Damage { Deleted, Halved, Emptied };

/// Where and when the game needs a file.
struct Use {
  std::string Area;
  double Time = 0;  ///< Seconds of play; 0 when no area has needed it.
};

std::string Stem(const std::string& name) { return fs::path(name).replace_extension(); }

/// The content and the media, in one root that may be damaged.
class ContentCopy {
 public:
  ContentCopy() {
    for (const fs::path& root : game::FindContentRoots()) fs::copy(root, Root(), fs::copy_options::recursive);
  }

  const fs::path& Root() const { return Folder_.Path(); }

  void Inflict(Damage damage, const std::string& name) const {
    const fs::path file = Root() / name;
    fs::copy_file(file, Spare_.Path() / "whole", fs::copy_options::overwrite_existing);
    fs::resize_file(file, damage == Damage::Halved ? fs::file_size(file) / 2 : 0);
    if (damage == Damage::Deleted) fs::remove(file);
  }
  void Restore(const std::string& name) const { fs::rename(Spare_.Path() / "whole", Root() / name); }

  /// Starts the game on this copy alone, as far as it will go.
  void Start(TestGame& game, const std::string& area) const {
    const engine::Registry& types = game.World().Get<Assets>().Types();
    game.World().Install<Assets>(std::make_unique<Assets>(types, std::vector{Root()}));
    try {
      area == "Main" ? Boot(game) : StartIn(game, area == "GameOver" ? "Hall" : area);
      if (area == "GameOver") LoseInHall(game);
    } catch (const std::exception&) {
      // The view may stay faded. The frames must go on all the same.
    }
  }

 private:
  TemporaryFolder Folder_;
  TemporaryFolder Spare_;
};

/// Tells which files below a folder have been opened.
class OpenedFiles {
 public:
  explicit OpenedFiles(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file())
        Names_[inotify_add_watch(Queue_, entry.path().c_str(), IN_OPEN)] =
            entry.path().lexically_relative(root);
    }
  }
  OpenedFiles(const OpenedFiles&) = delete;
  ~OpenedFiles() { close(Queue_); }

  /// Since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    for (inotify_event event{}; read(Queue_, &event, sizeof event) > 0;) names.push_back(Names_.at(event.wd));
    return names;
  }

 private:
  int Queue_ = inotify_init1(IN_NONBLOCK);
  std::map<int, std::string> Names_;
};

/// Plays the whole copy, and notes each file's earliest use in any area.
std::map<std::string, Use> SurveyUses(const ContentCopy& copy) {
  std::map<std::string, Use> uses;
  OpenedFiles opened(copy.Root());
  for (const std::string area :
       {"Main", "Hall", "Gallery", "Workshop", "Stage", "Parlour", "Garden", "Credits", "GameOver"}) {
    TestGame game;
    game.Watch([&] {
      for (const std::string& name : opened.Take()) {
        Use& use = uses.try_emplace(name, Use{area, Time::UnscaledNow()}).first->second;
        if (Time::UnscaledNow() < use.Time - 1) use = {area, Time::UnscaledNow()};
      }
    });
    copy.Start(game, area);
    GoOn(game);
  }
  return uses;
}

/// Uses the file as content would. It reaches those that only rare moments need, and a sound's samples.
void UseDirectly(TestGame& game, const std::string& name) {
  const auto asset = engine::Load<engine::Asset>(name.ends_with(".yaml") ? Stem(name) : name);
  if (const auto sound = std::dynamic_pointer_cast<engine::AudioClip>(asset)) {
    engine::Global<engine::AudioSystem>().Open(engine::AudioOutput::Loopback);
    engine::Global<engine::AudioSystem>().Preload(sound);
    game.Step(2);
  } else if (const auto movie = std::dynamic_pointer_cast<engine::VideoClip>(asset)) {
    auto& player = engine::Object::Create("Projector").AddComponent<engine::VideoPlayer>();
    player.SetClip(movie);
    player.Play();
    game.Run(20s);
  }
}

/// Plays until some time after the file's use, and answers whether any message has named the file.
bool PlayAndListen(const ContentCopy& copy, const std::string& name, const Use& use) {
  const double aftermath = name.starts_with("Sound/") ? 5 : 30;  // seconds
  TestGame game;
  copy.Start(game, use.Area);
  while (Time::UnscaledNow() < use.Time + aftermath) {
    MakeNextMove(game);
    MeasureFrame();
  }
  if (name.starts_with("Shaders/") || name.ends_with(".png"))
    TakePicture("broken_file", {.Width = 64, .Height = 40});
  if (use.Time == 0 || name.ends_with(".wav")) UseDirectly(game, name);

  const std::string stem = Stem(name);
  const bool is_named = std::ranges::any_of(game.Log().Lines(), [&stem](const CapturedLog::Line& line) {
    return line.Type >= engine::LogType::Notice && line.Text.find(stem) != std::string::npos;
  });
  game.Log().Take("");
  return is_named;
}

TEST(BrokenFile, IsNamedAndTheFramesGoOn) {
  struct Case {
    std::string Name;
    Damage Done;
    Use Needed;
  };
  const ContentCopy copy;
  for (const auto& [name, damage, use] : std::initializer_list<Case>{
           {"System/Framework.yaml", Damage::Deleted, {"Main", 1}},
           {"Scenes/Gallery.yaml", Damage::Deleted, {"Hall", 30}},
           {"Scenes/Main.yaml", Damage::Emptied, {"Main", 1}},
           {"Models/Lirra.glb", Damage::Halved, {"Hall", 1}},
           {"Shaders/Include/Lighting.glsl", Damage::Halved, {"Hall", 1}},
           {"StreamingAssets/Android/movies/intro.mp4", Damage::Halved, {"Main", 1}},
           {"StreamingAssets/Android/movies/credit1.mp4", Damage::Deleted, {"Credits", 1}},
           {"StreamingAssets/Android/outgamesavebase/outgamesavebase.png", Damage::Emptied, {"Main", 1}},
       }) {
    copy.Inflict(damage, name);
    EXPECT_TRUE(PlayAndListen(copy, name, use)) << name;
    copy.Restore(name);
  }
}

/// Each case has a process of its own, so that a crash or a hang is told apart from the rest.
class EveryFile : public testing::TestWithParam<Damage> {};

TEST_P(EveryFile, MayBeBroken) {
  if (!std::getenv("LIRRA_BREAK_EVERY_FILE")) GTEST_SKIP() << "a long run: set LIRRA_BREAK_EVERY_FILE=1";
  constexpr unsigned Patience = 120;  // real seconds
  const ContentCopy copy;
  const std::map<std::string, Use> uses = SurveyUses(copy);
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(copy.Root())) {
    if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(copy.Root()));
  }
  for (const std::string& name : names) {
    const Use use = uses.contains(name) ? uses.at(name) : Use{"Hall"};
    std::cout << engine::Format("{0}: {1}, {2:.1f} s", name, use.Area, use.Time) << std::endl;
    // What is left of a text or a sound may still be a valid one.
    const bool may_load = GetParam() == Damage::Halved &&
                          (name.ends_with(".yaml") || name.ends_with(".wav") || name.ends_with(".glsl"));
    const auto play = [&] {
      alarm(Patience);
      const bool is_named = PlayAndListen(copy, name, use);
      if (!is_named) std::cout << "  not named" << std::endl;
      std::_Exit(is_named || may_load ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    copy.Inflict(GetParam(), name);
    EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_SUCCESS), "") << name;
    copy.Restore(name);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryFile, testing::Values(Damage::Deleted, Damage::Halved, Damage::Emptied),
                         [](const auto& test) { return engine::Format("{0}", test.param); });

}  // namespace
}  // namespace test
