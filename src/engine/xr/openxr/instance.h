#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/xr/openxr/api.h"

namespace engine::openxr {

/// The connection to the installed runtime, and the headset that it has found.
class Instance {
 public:
  /// Throws HeadsetError when there is no runtime, no headset, or no way to draw for it.
  explicit Instance(const std::string& application);

  operator XrInstance() const { return Handle_; }
  XrSystemId System() const { return System_; }
  const std::string& Model() const { return Model_; }

  bool CanSetRefreshRate() const { return CanSetRefreshRate_; }
  bool CanFoveate() const { return CanFoveate_; }

  XrPath Path(const std::string& text) const;
  /// One of an extension's functions, which the loader does not export.
  template <class Function>
  Function Find(const char* name) const {
    PFN_xrVoidFunction function = nullptr;
    Check(xrGetInstanceProcAddr(Handle_, name, &function), name);
    return reinterpret_cast<Function>(function);
  }

 private:
  std::vector<const char*> ChooseExtensions();
  void FindHeadset();

  Owned<XrInstance, xrDestroyInstance> Handle_;
  XrSystemId System_ = XR_NULL_SYSTEM_ID;
  std::string Model_;
  bool CanSetRefreshRate_ = false;
  bool CanFoveate_ = false;
};

}  // namespace engine::openxr
