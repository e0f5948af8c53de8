#include "support/boot.h"

#include "engine/storage/key_value_store.h"
#include "engine/storage/system_language.h"
#include "game/frame/framework.h"

namespace test {
namespace {

void DefaultToEnglish(TestGame& game) {
  if (game.World().Find<engine::UserLocale>()) return;
  game.World().Get<engine::UserLocale>().Language = engine::SystemLanguage::English;
}

void Await(TestGame& game, std::string_view what, const std::function<bool()>& condition,
           Duration limit = 10s) {
  if (game.RunUntil(condition, limit)) return;
  std::string message = engine::Format("waited in vain for {0}", what);
  for (const std::string& complaint : game.Log().Complaints()) message += "\n  " + complaint;
  throw std::runtime_error(message);
}

bool IsFrameworkUp() { return game::Framework::IsExists() && game::Framework::Instance()->IsInitialized(); }

}  // namespace

void UseStore(TestGame& game, const std::filesystem::path& folder) {
  game.World().Get<engine::KeyValueStore>().Open(folder);
}

void StartFramework(TestGame& game) {
  DefaultToEnglish(game);
  if (const auto framework = engine::Load<engine::Template>("System/Framework")) framework->Instantiate();
  Await(game, "the framework", IsFrameworkUp);
}

}  // namespace test
