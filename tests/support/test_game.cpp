/*
 * Sets up a world with its types, content and scripted headset, and moves it on by whole frames.
 * Run and RunUntil both go through Step, which calls the watchers around each frame. Content
 * enters as text, through Provide for a path or Load for a scene, and lookups that find nothing
 * throw with the path in the message.
 */
#include "support/test_game.h"

#include "app/content_roots.h"
#include "app/register_all.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/yaml.h"
#include "engine/xr/headset.h"
#include "game/frame/framework.h"
#include "support/pictures.h"

namespace test {
namespace {

// Rounds to the nearest frame: at 90 frames a second, 0.3 s would be 27. Less than half a frame
// gives 0, and Run then steps nothing.
int ToFrames(Duration duration) {
  return static_cast<int>(std::lround(duration.count() * engine::Time::FramesPerSecond));
}

// Without a framework, resuming sets the time scale to 1, whatever it was before the pause.
void SetPaused(bool paused) {
  if (game::Framework::IsExists()) return game::Framework::Instance()->SetPause(paused);
  engine::Time::SetScale(paused ? 0 : 1);
}

}  // namespace

TestGame::TestGame(uint32_t seed, const std::filesystem::path& extra_root)
    : World_(std::make_unique<engine::World>(seed)) {
  game::RegisterAll(Registry_);
  auto roots = game::FindContentRoots();
  if (!extra_root.empty()) roots.insert(roots.begin(), extra_root);
  World_->Install<engine::Assets>(std::make_unique<engine::Assets>(Registry_, roots));
  World_->Install<engine::Headset>(std::make_unique<engine::Headset>(Device_));
  World_->SetWaitsForWorkers(true);
}

// The next game starts with none of this one's shaders, as a new process would.
TestGame::~TestGame() { ForgetShaders(); }

TestGame& TestGame::Provide(std::string path, std::string yaml) {
  World_->Get<engine::Assets>().Provide(std::move(path), std::move(yaml));
  return *this;
}

TestGame& TestGame::Load(std::string_view yaml) {
  // The counter gives each loaded scene a name of its own: Inline1, Inline2 and so on.
  const std::string name = engine::Format("Inline{0}", ++LoadedScenes_);
  // Text that does not parse opens no scene, yet uses up its number.
  if (const auto document = engine::ParseYaml(std::string(yaml), name)) {
    World_->Populate(World_->OpenScene(name), engine::BuildScene(*document, World_->Get<engine::Assets>()));
  }
  return *this;
}

engine::Ref<engine::Object> TestGame::Find(std::string_view path) const {
  engine::Object* const object = World_->FindObject(path);
  if (!object) Missing(path, "object");
  return object;
}

void TestGame::Missing(std::string_view path, std::string_view what) {
  throw std::runtime_error(engine::Format("no {0} at \"{1}\"", what, path));
}

void TestGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (EarlyWatcher_) EarlyWatcher_();
    World_->Step();
    if (Watcher_) Watcher_();
  }
}

void TestGame::Run(Duration duration) { Step(ToFrames(duration)); }

bool TestGame::RunUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is checked before the first step and again after the last. A limit of 3 frames
  // thus allows three steps and four checks, and a condition that already holds costs no frame.
  for (int left = ToFrames(limit); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void TestGame::Pause() { SetPaused(true); }

void TestGame::Resume() { SetPaused(false); }

}  // namespace test
