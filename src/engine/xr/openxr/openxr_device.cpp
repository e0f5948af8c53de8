#include "engine/xr/openxr/openxr_device.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/xr/desktop/keyboard.h"
#include "engine/xr/desktop/window.h"
#include "engine/xr/openxr/eyes.h"
#include "engine/xr/openxr/hands.h"
#include "engine/xr/openxr/session.h"

namespace engine {
namespace {

using namespace openxr;

class OpenXrDevice : public Device {
 public:
  OpenXrDevice(Instance instance, const std::string& title) : Window_(title), Instance_(std::move(instance)) {
    SDL_GL_SetSwapInterval(0);  // the monitor must not hold the headset back
  }
  ~OpenXrDevice() override {
    Attempt([this] { Session_.Leave(); });
  }

  std::string_view Model() const override { return Instance_.Model(); }

  void Poll(DeviceState& state) override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      ReadCommonEvent(event, state);
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_r && !event.key.repeat) Recenter();
    }
    Attempt([&] {
      Session_.ReadEvents();
      if (Session_.IsRunning() && PoseTime_) Track(*PoseTime_ += ToDuration(Time::FrameLength), state);
    });
    Head_ = state.Head;
    state.Focused = Session_.IsFocused();
    state.UserPresent = Session_.IsVisible();
    if (Session_.IsOver() || (Failure_ && Failure_->IsLoss())) state.QuitRequested = true;
  }

  void Draw() override {
    bool has_picture = false;
    if (Session_.IsRunning()) {
      Attempt([&] { has_picture = DrawFrame(); });
    } else {
      PoseTime_.reset();
    }
    if (Failure_ && !Failure_->IsLoss()) throw CallError(*Failure_);

    if (has_picture && IsMirrored_) {
      Eyes_.Mirror(Window_.GetGpu(), Window_.Area());
    } else {
      Window_.Clear();
    }
    Window_.Swap();
  }

  bool SetsThePace() const override { return Session_.IsRunning() && !Failure_; }

  void Recenter() override { WantsRecentering_ = true; }
  void Vibrate(Controller controller, Vibration vibration) override {
    if (Session_.IsRunning() && !Failure_) Hands_.Vibrate(controller, vibration);
  }
  void SetFoveation(FoveationLevel level) override {
    Attempt([&] { Eyes_.SetFoveation(level); });
  }
  void ShowOnFlatDisplay(bool shown) override { IsMirrored_ = shown; }

 private:
  /// After one failure the runtime is left alone.
  void Attempt(auto calls) {
    if (Failure_) return;
    try {
      calls();
    } catch (const CallError& error) {
      Failure_ = error;
      if (error.IsLoss()) Log::Notice("The headset has been lost.");
    }
  }

  void Track(XrTime time, DeviceState& state) {
    if (Session_.TakeRecentering(time)) {
      Space_.Reset();
      state.Pulses.Recentered = true;
    }
    Space_.LocateHead(time, state.Head);
    if (std::exchange(WantsRecentering_, false)) {
      Space_.CenterOn(state.Head);
      Space_.LocateHead(time, state.Head);
      state.Pulses.Recentered = true;
    }
    Hands_.Poll(Space_, time, state);
  }

  bool DrawFrame() {
    const XrFrameState frame = Session_.BeginFrame();
    PoseTime_ = frame.predictedDisplayTime;
    const XrCompositionLayerProjection* picture =
        frame.shouldRender ? Eyes_.Draw(Window_.GetGpu(), Space_, frame.predictedDisplayTime, Head_)
                           : nullptr;
    Session_.EndFrame(frame, picture);
    return picture != nullptr;
  }

  Window Window_;  // first: the runtime uses its GL context to the end
  Instance Instance_;
  Session Session_{Instance_};
  TrackingSpace Space_{Session_};
  Hands Hands_{Instance_, Session_};
  Eyes Eyes_{Instance_, Session_};

  /// When the last frame is seen, plus the world's steps since then: so the steps between two slow frames
  /// each get their own part of a movement. None until the runtime has named a time.
  std::optional<XrTime> PoseTime_;
  Pose Head_;  ///< As the world last saw it.
  std::optional<CallError> Failure_;
  bool WantsRecentering_ = false;
  bool IsMirrored_ = false;
};

}  // namespace

std::shared_ptr<Device> OpenHeadsetDevice(const std::string& title) {
  // The runtime is asked first, so that no window flashes up where there is no headset.
  return std::make_shared<OpenXrDevice>(Instance(title), title);
}

}  // namespace engine
