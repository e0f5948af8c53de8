/*
 * Fills one registry by handing it to the engine's modules and then to the game's. The program
 * does this before it makes its assets from that registry, and so before the first scene is
 * loaded.
 */
#include "app/register_all.h"

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/fsm/register.h"
#include "engine/ik/register.h"
#include "engine/navigation/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/timeline/register.h"
#include "engine/ui/register.h"
#include "engine/video/register.h"
#include "engine/xr/register.h"
#include "game/body/register.h"
#include "game/debug/register.h"
#include "game/flow/register.h"
#include "game/frame/register.h"
#include "game/partner/register.h"
#include "game/player/register.h"
#include "game/scripting/register.h"
#include "game/shogi/register.h"
#include "game/stage/register.h"

namespace game {

void RegisterAll(engine::Registry& registry) {
  // A new module needs its include above and a call in this list. If a call throws, the rest are
  // skipped and the exception reaches main.
  engine::render::Register(registry);
  engine::ui::Register(registry);
  engine::xr::Register(registry);
  engine::physics::Register(registry);
  engine::navigation::Register(registry);
  engine::animation::Register(registry);
  engine::ik::Register(registry);
  engine::audio::Register(registry);
  engine::video::Register(registry);
  engine::timeline::Register(registry);
  engine::fsm::Register(registry);

  // These names are looked up from inside namespace game, so frame::Register is
  // game::frame::Register.
  frame::Register(registry);
  scripting::Register(registry);
  body::Register(registry);
  player::Register(registry);
  partner::Register(registry);
  flow::Register(registry);
  stage::Register(registry);
  shogi::Register(registry);
  debug::Register(registry);
}

}  // namespace game
