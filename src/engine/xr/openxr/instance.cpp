/*
 * Connects to the OpenXR runtime, settles which extensions are enabled, and looks up the headset.
 * Extensions come first because they have to be named when the instance is created, and the system
 * can be asked for only once it exists. A missing runtime, required extension or headset ends in a
 * HeadsetError, while missing optional extensions just leave their flags false.
 */
#include "engine/xr/openxr/instance.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/format.h"

namespace engine::openxr {
namespace {

/// The loader knows of none, or the one it knows of does not answer.
void RequireRuntime(XrResult result) {
  if (result == XR_ERROR_RUNTIME_UNAVAILABLE) throw HeadsetError("no OpenXR runtime is available");
}

std::vector<XrExtensionProperties> OfferedExtensions() {
  // `args` are what Enumerate passes for the capacity, count and array. A missing runtime is
  // caught here, before Enumerate sees the result, so that it becomes a HeadsetError.
  const auto list = [](auto... args) {
    const XrResult result = xrEnumerateInstanceExtensionProperties(nullptr, args...);
    RequireRuntime(result);
    return result;
  };
  return Enumerate("xrEnumerateInstanceExtensionProperties",
                   XrExtensionProperties{XR_TYPE_EXTENSION_PROPERTIES}, list);
}

}  // namespace

Instance::Instance(const std::string& application) {
  // Or the loader would take several lines to say that there is no runtime.
  setenv("XR_LOADER_DEBUG", "none", /*replace=*/0);

  const std::vector<const char*> extensions = ChooseExtensions();
  XrInstanceCreateInfo info{.type = XR_TYPE_INSTANCE_CREATE_INFO,
                            .applicationInfo = {.apiVersion = XR_MAKE_VERSION(1, 0, 0)},
                            .enabledExtensionCount = static_cast<uint32_t>(extensions.size()),
                            .enabledExtensionNames = extensions.data()};
  // The length limit keeps the final zero of the cleared array, so a long title is cut and still
  // terminated.
  application.copy(info.applicationInfo.applicationName, XR_MAX_APPLICATION_NAME_SIZE - 1);
  const XrResult result = xrCreateInstance(&info, Handle_.Out());
  RequireRuntime(result);
  Check(result, "xrCreateInstance");
  FindHeadset();
}

XrPath Instance::Path(const std::string& text) const {
  XrPath path = XR_NULL_PATH;
  Check(xrStringToPath(Handle_, text.c_str(), &path), "xrStringToPath");
  return path;
}

// The returned pointers are to string literals from the OpenXR headers, so they outlive `offered`
// and this call.
std::vector<const char*> Instance::ChooseExtensions() {
  const std::vector<XrExtensionProperties> offered = OfferedExtensions();
  const auto is_offered = [&offered](std::string_view name) {
    return std::ranges::any_of(offered,
                               [name](const auto& extension) { return extension.extensionName == name; });
  };
  std::vector<const char*> chosen;
  // All or nothing: if one of the names is not offered, none is added.
  const auto choose_all = [&](std::initializer_list<const char*> names) {
    if (!std::ranges::all_of(names, is_offered)) return false;
    chosen.insert(chosen.end(), names);
    return true;
  };

  // Without these two there is no way to share the window's OpenGL ES context, so their absence is
  // fatal.
  for (const char* name : {XR_KHR_OPENGL_ES_ENABLE_EXTENSION_NAME, XR_MNDX_EGL_ENABLE_EXTENSION_NAME}) {
    if (!choose_all({name})) throw HeadsetError(Format("the OpenXR runtime lacks {0}", name));
  }
  CanSetRefreshRate_ = choose_all({XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME});
  // Foveation needs all three together, so with two of them offered CanFoveate_ stays false.
  CanFoveate_ = choose_all({XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME, XR_FB_FOVEATION_EXTENSION_NAME,
                            XR_FB_FOVEATION_CONFIGURATION_EXTENSION_NAME});
  return chosen;
}

void Instance::FindHeadset() {
  const XrSystemGetInfo wanted{.type = XR_TYPE_SYSTEM_GET_INFO,
                               .formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
  const XrResult result = xrGetSystem(Handle_, &wanted, &System_);
  // These two results mean that the headset is absent or of no supported kind. Any other failure
  // is left to Check.
  if (result == XR_ERROR_FORM_FACTOR_UNAVAILABLE || result == XR_ERROR_FORM_FACTOR_UNSUPPORTED) {
    throw HeadsetError("the OpenXR runtime finds no headset");
  }
  Check(result, "xrGetSystem");

  XrSystemProperties properties{XR_TYPE_SYSTEM_PROPERTIES};
  Check(xrGetSystemProperties(Handle_, System_, &properties), "xrGetSystemProperties");
  Model_ = properties.systemName;
}

}  // namespace engine::openxr
