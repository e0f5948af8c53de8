// The instance, its extensions and paths, and what it says of the headset.
#include <sys/mman.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "runtime.h"

namespace stand_in {
namespace {

// Holds the single instance and answers what a game asks before it has a session: extensions,
// paths and the headset's properties. TheLink maps the memory shared with the test at its first
// use, and the flags there decide which extensions are offered and whether a headset is found.
// CreateInstance fills this list, which GetInstance searches by handle, while TheInstance serves
// calls that bring no instance handle. StringToPath numbers texts within the instance and TextOf
// turns the numbers back, so paths end with their instance.
std::list<Instance> Instances;  // at most one

// Built from the Link at each call, so the list that a game is shown and the one that
// CreateInstance checks agree as long as the flags stay put.
std::vector<std::string> Extensions() {
  std::vector<std::string> names{XR_KHR_OPENGL_ES_ENABLE_EXTENSION_NAME};
  if (TheLink().HasEgl) names.emplace_back(XR_MNDX_EGL_ENABLE_EXTENSION_NAME);
  if (TheLink().HasExtras) {
    names.insert(names.end(),
                 {XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME, XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME,
                  XR_FB_FOVEATION_EXTENSION_NAME, XR_FB_FOVEATION_CONFIGURATION_EXTENSION_NAME});
  }
  return names;
}

// Calls that name no view configuration rely on the default, which passes the last check.
void RequireSystem(XrInstance instance, XrSystemId system,
                   XrViewConfigurationType views = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) {
  GetInstance(instance);
  Require(system == TheSystem, XR_ERROR_SYSTEM_INVALID, "the system is unknown");
  Require(views == XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO, XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED,
          "the headset has two eyes");
}

// Takes no instance, as a game has to choose its extensions before it can create one.
void EnumerateInstanceExtensionProperties(const char* /*layer*/, uint32_t capacity, uint32_t* count,
                                          XrExtensionProperties* out) {
  const std::vector<std::string> names = Extensions();
  List(names.size(), capacity, count, [&](size_t i) {
    std::strcpy(Typed(&out[i], XR_TYPE_EXTENSION_PROPERTIES).extensionName, names[i].c_str());
    out[i].extensionVersion = 1;
  });
}

void CreateInstance(const XrInstanceCreateInfo* info, XrInstance* handle) {
  const XrApplicationInfo& application = Typed(info, XR_TYPE_INSTANCE_CREATE_INFO).applicationInfo;
  Require(Instances.empty(), XR_ERROR_LIMIT_REACHED, "there already is an instance");
  Require(application.applicationName[0], XR_ERROR_NAME_INVALID, "the application has no name");
  // The patch number is free: 1.0.9 passes and 1.1.0 does not.
  Require(XR_VERSION_MAJOR(application.apiVersion) == 1 && XR_VERSION_MINOR(application.apiVersion) == 0,
          XR_ERROR_API_VERSION_UNSUPPORTED, "the version is not 1.0");

  Instance instance{
      .Extensions{info->enabledExtensionNames, info->enabledExtensionNames + info->enabledExtensionCount}};
  for (const std::string& name : instance.Extensions) {
    // One unknown name refuses the whole instance, before anything is added to the list.
    Require(std::ranges::count(Extensions(), name), XR_ERROR_EXTENSION_NOT_PRESENT,
            "an extension is not offered");
  }
  *handle = Add<XrInstance>(Instances, std::move(instance));
  TheLink().HasInstance = true;
}

void DestroyInstance(XrInstance handle) {
  Remove(Instances, handle);
  // Cleared after the removal, so a wrong handle does not make the test believe that the instance
  // is gone.
  TheLink().HasInstance = false;
}

void StringToPath(XrInstance handle, const char* text, XrPath* path) {
  std::vector<std::string>& paths = GetInstance(handle).Paths;
  const std::string_view view = text;
  // A lone "/" is refused too, since it ends with a slash, and so are capitals.
  Require(view.starts_with('/') && !view.ends_with('/') && view.find("//") == view.npos &&
              view.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_./") == view.npos,
          XR_ERROR_PATH_FORMAT_INVALID, "the path is ill-formed");
  // The same text gets the same number each time. Numbers are the position plus one, because 0 is
  // XR_NULL_PATH: the first text becomes 1.
  if (!std::ranges::count(paths, view)) paths.emplace_back(view);
  *path = std::ranges::find(paths, view) - paths.begin() + 1;
}

XrResult GetSystem(XrInstance handle, const XrSystemGetInfo* info, XrSystemId* system) {
  GetInstance(handle);
  Require(Typed(info, XR_TYPE_SYSTEM_GET_INFO).formFactor == XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY,
          XR_ERROR_FORM_FACTOR_UNSUPPORTED, "only a headset is on offer");
  // Returned directly, since a missing headset is no mistake of the game's. The flag is read at
  // each call, so a later try may succeed.
  if (!TheLink().HasHeadset) return XR_ERROR_FORM_FACTOR_UNAVAILABLE;
  *system = TheSystem;
  return XR_SUCCESS;
}

void GetSystemProperties(XrInstance handle, XrSystemId system, XrSystemProperties* properties) {
  RequireSystem(handle, system);
  std::strcpy(Typed(properties, XR_TYPE_SYSTEM_PROPERTIES).systemName, "Stand-in");
}

void EnumerateViewConfigurationViews(XrInstance handle, XrSystemId system, XrViewConfigurationType views,
                                     uint32_t capacity, uint32_t* count, XrViewConfigurationView* out) {
  RequireSystem(handle, system, views);
  List(2, capacity, count, [out](size_t i) {
    XrViewConfigurationView& view = Typed(&out[i], XR_TYPE_VIEW_CONFIGURATION_VIEW);
    // The recommended and greatest sizes are equal, and CreateSwapchain accepts no other.
    view.recommendedImageRectWidth = view.maxImageRectWidth = EyeWidth;
    view.recommendedImageRectHeight = view.maxImageRectHeight = EyeHeight;
    view.recommendedSwapchainSampleCount = view.maxSwapchainSampleCount = 1;
  });
}

void EnumerateEnvironmentBlendModes(XrInstance handle, XrSystemId system, XrViewConfigurationType views,
                                    uint32_t capacity, uint32_t* count, XrEnvironmentBlendMode* out) {
  RequireSystem(handle, system, views);
  // EndFrame takes this mode and no other.
  List(1, capacity, count, [out](size_t i) { out[i] = XR_ENVIRONMENT_BLEND_MODE_OPAQUE; });
}

void GetOpenGLESGraphicsRequirementsKHR(XrInstance handle, XrSystemId system,
                                        XrGraphicsRequirementsOpenGLESKHR* out) {
  RequireSystem(handle, system);
  Typed(out, XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_ES_KHR).minApiVersionSupported = XR_MAKE_VERSION(3, 0, 0);
  out->maxApiVersionSupported = XR_MAKE_VERSION(3, 2, 0);
  // OpenXR demands this call before a session is created, so the instance remembers that it was
  // made.
  GetInstance(handle).KnowsGraphicsRequirements = true;
}

}  // namespace

Link& TheLink() {
  static Link* const link = [] {
    const char* file = std::getenv(LinkVariable);
    // Without the variable the descriptor is -1, the mapping fails and the process aborts below.
    // MAP_SHARED lets each side see what the other writes.
    void* memory =
        mmap(nullptr, sizeof(Link), PROT_READ | PROT_WRITE, MAP_SHARED, file ? std::atoi(file) : -1, 0);
    if (memory == MAP_FAILED) std::abort();  // no test is at the other end
    // Nothing is constructed here: the defaults in Link take effect only if the test has written
    // them to the file.
    return static_cast<Link*>(memory);
  }();
  // The mapping is made once and kept until the process ends, so references to the Link stay
  // valid.
  return *link;
}

Instance& GetInstance(XrInstance handle) { return Find(Instances, handle); }

Instance& TheInstance() {
  Require(!Instances.empty(), XR_ERROR_HANDLE_INVALID, "there is no instance");
  return Instances.front();
}

// A steady clock does not jump when the wall time is set, which WaitFrame's rounding and sleeping
// depend on. Its nanoseconds are XrTime's own unit.
XrTime Now() { return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

const std::string& TextOf(XrPath path) {
  const std::vector<std::string>& paths = TheInstance().Paths;
  // Undoes the plus one of StringToPath: 1 is the first text, while 0 and numbers past the end are
  // refused.
  Require(path != XR_NULL_PATH && path <= paths.size(), XR_ERROR_PATH_INVALID, "the path is unknown");
  // The reference points into a vector, so it may dangle once StringToPath adds another text.
  return paths[path - 1];
}

void AddInstanceFunctions(Functions& functions) {
  OFFER(EnumerateInstanceExtensionProperties);
  OFFER(CreateInstance);
  OFFER(DestroyInstance);
  OFFER(StringToPath);
  OFFER(GetSystem);
  OFFER(GetSystemProperties);
  OFFER(EnumerateViewConfigurationViews);
  OFFER(EnumerateEnvironmentBlendModes);
  OFFER(GetOpenGLESGraphicsRequirementsKHR, XR_KHR_OPENGL_ES_ENABLE_EXTENSION_NAME);
}

}  // namespace stand_in
