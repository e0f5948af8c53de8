/*
 * Turns SDL's quit event and the presses of a few listed keys into device state: a press sets a
 * held bit, which the release clears, and a pulse besides.
 */
#include "engine/xr/desktop/keyboard.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_b, Key::B},
    {SDLK_c, Key::C},
    {SDLK_f, Key::F},
    {SDLK_m, Key::M},
    {SDLK_o, Key::O},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_RETURN, Key::Return},
    {SDLK_F1, Key::Debug0},
};

}  // namespace

void ReadCommonEvent(const SDL_Event& event, DeviceState& state) {
  if (event.type == SDL_QUIT) state.QuitRequested = true;
  // Repeats are dropped, so a key that is held down gives one pulse and not a stream of them.
  if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat) return;

  for (const auto& [code, key] : Keys) {
    if (code != event.key.keysym.sym) continue;
    state.HeldKeys.Set(key, event.type == SDL_KEYDOWN);
    if (event.type == SDL_KEYDOWN) state.Pulses.Keys.Set(key);
  }
}

}  // namespace engine
