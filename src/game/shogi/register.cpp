#include "game/shogi/register.h"

#include "game/shogi/presenter.h"

namespace game::shogi {

void Register(engine::Registry& registry) {
  using namespace DobutsuShogi;
  registry.Add<Presenter, AISettings>();
}

}  // namespace game::shogi
