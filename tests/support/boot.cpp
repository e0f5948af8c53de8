/*
 * Brings a TestGame to a known point and runs it until that point is reached. Boot goes through
 * the Boot scene to Main, while StartIn brings up the framework, loads a save slot and then enters
 * the area asked for. Both wait by AwaitArea, which rests on Await and so throws when the time
 * runs out.
 */
#include "support/boot.h"

#include "engine/storage/key_value_store.h"
#include "engine/storage/system_language.h"
#include "game/flow/areas/game_manager.h"
#include "game/frame/framework.h"
#include "game/frame/save/save_data_manager.h"

namespace test {
namespace {

void DefaultToEnglish(TestGame& game) {
  // A locale that the test has set before is left as it is.
  if (game.World().Find<engine::UserLocale>()) return;
  game.World().Get<engine::UserLocale>().Language = engine::SystemLanguage::English;
}

bool IsFrameworkUp() { return game::Framework::IsExists() && game::Framework::Instance()->IsInitialized(); }

}  // namespace

void Await(TestGame& game, std::string_view what, const std::function<bool()>& condition, Duration limit) {
  if (game.RunUntil(condition, limit)) return;
  std::string message = engine::Format("waited in vain for {0}", what);
  for (const std::string& complaint : game.Log().Complaints()) message += "\n  " + complaint;
  throw std::runtime_error(message);
}

void UseStore(TestGame& game, const std::filesystem::path& folder) {
  game.World().Get<engine::KeyValueStore>().Open(folder);
}

void StartFramework(TestGame& game) {
  DefaultToEnglish(game);
  // If the template does not load, the wait below ends in its exception, unless a framework is
  // already up.
  if (const auto framework = engine::Load<engine::Template>("System/Framework")) framework->Instantiate();
  Await(game, "the framework", IsFrameworkUp);
}

void Boot(TestGame& game) {
  DefaultToEnglish(game);
  engine::LoadScene("Boot", engine::LoadMode::Single);
  AwaitArea(game, "Main", 10s);
}

void StartIn(TestGame& game, std::string_view area, const std::function<void(game::UserData&)>& prepare) {
  StartFramework(game);
  // The slot must be current before `prepare` changes it, and both come before the area loads, so
  // that the area starts from the changed record.
  if (!game::SaveDataManager::Instance()->LoadUserData(0, true))
    throw std::runtime_error("slot 0 is unreadable");
  if (prepare) prepare(*game::SaveDataManager::CurrentUserData());
  // Doubled braces stand for single ones: for "Hall" the scene holds BootScene: {NextSceneName:
  // Hall}.
  game.Load(engine::Format("- components: [BootScene: {{NextSceneName: {0}}}]", area));
  AwaitArea(game, area, 10s);
}

void AwaitArea(TestGame& game, std::string_view area, Duration limit) {
  using game::GameManager;
  const auto has_entered = [&game, area] {
    // While an area loads, its name does not count yet.
    if (!GameManager::IsExists() || GameManager::Instance()->IsLoading()) return false;
    // The game over is known by its scene's name, since it is not an area.
    if (area == GameManager::GameOverSceneName) return game.World().ActiveScene().Name() == area;
    return GameManager::Instance()->CurrentAreaName() == area;
  };
  Await(game, engine::Format("the area {0}", area), has_entered, limit);
}

}  // namespace test
