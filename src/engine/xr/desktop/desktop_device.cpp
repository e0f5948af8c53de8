/*
 * Lets a window, a mouse and a keyboard stand in for a headset. Poll drains SDL's events into the
 * device state and into a simulated wearer, who turns, nods or leans, and then steps the wearer by
 * one frame with that state. Draw shows the world through a single eye that fills the window.
 * Whether the mouse is captured is kept by SDL itself and decides what motion and clicks mean.
 */
#include "engine/xr/desktop/desktop_device.h"

#include <SDL.h>

#include <utility>

#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/xr/desktop/keyboard.h"
#include "engine/xr/desktop/window.h"
#include "engine/xr/simulated_wearer.h"

namespace engine {
namespace {

constexpr float FieldOfView = 70;  // degrees from top to bottom
// A motion of 50 pixels turns the head by 5 degrees.
constexpr float DegreesPerPixel = 0.1f;
constexpr float YawLimit = 135;  // as far as a seated person can see
constexpr float PitchLimit = 75;

bool IsMouseCaptured() { return SDL_GetRelativeMouseMode() == SDL_TRUE; }
void CaptureMouse(bool captured) { SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE); }

class DesktopDevice : public Device {
 public:
  // Window_ is built before this body runs and starts SDL's video, which capturing the mouse
  // needs.
  explicit DesktopDevice(const std::string& title) : Window_(title) { CaptureMouse(true); }

  std::string_view Model() const override { return "Desktop"; }

  void Poll(DeviceState& state) override {
    state.Connected.Set(Controller::LeftTouch);
    state.Connected.Set(Controller::RightTouch);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // Both readers see each event. They share no key, so a press has one meaning.
      ReadCommonEvent(event, state);
      ReadEvent(event, state);
    }
    // Taken after the events, so the R key is reported in this same poll and a call from outside
    // in the next one, each time once.
    state.Pulses.Recentered = std::exchange(WasRecentered_, false);
    Wearer_.Step(Time::FrameLength, state);
  }

  void Draw() override {
    const Viewport area = Window_.Area();
    // An area without height would make the aspect a division by zero.
    if (area.Width <= 0 || area.Height <= 0) return;
    const float aspect = static_cast<float>(area.Width) / static_cast<float>(area.Height);
    const EyeView eye{.Opening = Lens::Symmetric(FieldOfView, aspect), .Area = area};
    Global<Graphics>().Draw(Window_.GetGpu(), {&eye, 1});
    // In a headset one feels where the head points. With a mouse one has to see it.
    if (IsMouseCaptured()) Window_.MarkCenter();
    Window_.Swap();
  }

  void Recenter() override {
    Wearer_.Recenter();
    WasRecentered_ = true;
  }

 private:
  void ReadEvent(const SDL_Event& event, DeviceState& state) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        if (IsMouseCaptured()) TurnHead(Vector2(event.motion.xrel, event.motion.yrel) * DegreesPerPixel);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The click that takes the mouse back presses nothing.
        if (IsMouseCaptured()) state.Pulses.PrimaryButtons.Set(Controller::RightTouch);
        // Comes after the test above, or the click that captures the mouse would already count as
        // a press.
        CaptureMouse(true);
        break;
      case SDL_KEYDOWN:
        // A held key repeats its event. Without this test, holding L would lean and sit back over
        // and over.
        if (!event.key.repeat) ReadKey(event.key.keysym.sym, state);
        break;
      case SDL_WINDOWEVENT:
        // The state outlives the poll, so focus holds until the opposite event comes.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.Focused = false;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) state.Focused = true;
        break;
      default: break;
    }
  }

  void ReadKey(SDL_Keycode key, DeviceState& state) {
    switch (key) {
      case SDLK_SPACE: state.Pulses.PrimaryButtons.Set(Controller::RightTouch); break;
      case SDLK_y: Wearer_.Nod(); break;
      case SDLK_n: Wearer_.ShakeHead(); break;
      case SDLK_h: Wearer_.ShakeHands(); break;
      case SDLK_l: Wearer_.IsLeaning() ? Wearer_.SitBack() : Wearer_.Lean(); break;
      case SDLK_r: Recenter(); break;
      case SDLK_ESCAPE: CaptureMouse(false); break;
      default: break;
    }
  }

  void TurnHead(Vector2 degrees) {
    // The sum is limited, not the motion: at a yaw of 133 degrees, 5 more stop at 135, and any
    // motion back takes effect at once.
    Wearer_.Face(Clamp(Wearer_.Yaw() + degrees.x, -YawLimit, YawLimit),
                 Clamp(Wearer_.Pitch() + degrees.y, -PitchLimit, PitchLimit));
  }

  Window Window_;
  SimulatedWearer Wearer_;
  bool WasRecentered_ = false;
};

}  // namespace

std::string_view DesktopControls() {
  return "  Mouse           turn your head\n"
         "  Click or Space  press the switch\n"
         "  Y               nod (yes)\n"
         "  N               shake your head (no)\n"
         "  H               shake both hands\n"
         "  L               lean out of the seat, and back\n"
         "  R               recentre the view\n"
         "  Esc             free the mouse; a click takes it back\n";
}

std::shared_ptr<Device> OpenDesktopDevice(const std::string& title) {
  return std::make_shared<DesktopDevice>(title);
}

}  // namespace engine
