// An OpenXR runtime with a headset that a test works through the Link. It has what the game calls, and
// refuses and records whatever the standard forbids.
#pragma once

#include <EGL/egl.h>

#define XR_USE_GRAPHICS_API_OPENGL_ES
#define XR_USE_PLATFORM_EGL
#include <openxr/openxr_platform.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "link.h"

namespace stand_in {

inline constexpr XrSystemId TheSystem = 7;

struct ActionSet {};

struct Action {
  XrActionType Type;
  std::vector<XrPath> Hands;
};

struct Space {
  XrReferenceSpaceType Type{};  ///< Unless it is a hand's.
  const Action* Source = nullptr;
  size_t Hand = 0;
  XrPosef Offset;
};

struct Swapchain {
  enum class Use { None, Acquired, Waited };

  int64_t Format;
  std::array<uint32_t, 3> Images{};
  size_t Current = 0;
  Use InUse = Use::None;
  std::vector<uint8_t> Released;  ///< The pixels of the last image to be released.
};

struct Session {
  EGLContext Context;
  bool IsRunning = false;
  bool WantsToExit = false;
  bool IsInStep = false;  ///< It has ended a frame since it began.
  bool HasActions = false;

  std::optional<XrTime> WaitedFrame;
  std::optional<XrTime> BegunFrame;
  XrTime LastFrameTime = 0;
  XrTime ViewsTime = 0;
  std::array<XrView, 2> Views{};  ///< As last located, for ViewsTime.

  std::array<XrActionStateBoolean, 2> Buttons{};
  /// The local space's origin before and from RecenteringTime.
  XrPosef OldOrigin = Identity;
  XrPosef Origin = Identity;
  XrTime RecenteringTime = 0;

  std::list<Space> Spaces;
  std::list<Swapchain> Swapchains;
  std::list<XrFoveationLevelFB> FoveationProfiles;
};

struct Instance {
  std::set<std::string> Extensions;
  std::vector<std::string> Paths;
  bool KnowsGraphicsRequirements = false;
  std::list<ActionSet> ActionSets;
  std::list<Action> Actions;
  std::map<std::string, std::vector<XrActionSuggestedBinding>> Bindings;  ///< By profile.
  std::list<Session> Sessions;                                            ///< At most one.
};

Link& TheLink();
/// These refuse a handle that is not the living one. A session may also fail as the Link says. On a 32-bit
/// CPU every handle is one integer type, so none of these may share a name.
Instance& GetInstance(XrInstance handle);
Session& GetSession(XrSession handle);
Session& GetRunning(XrSession handle);
/// For the calls that name something of theirs.
Instance& TheInstance();
Session& TheSession();

XrTime Now();
const std::string& TextOf(XrPath path);
/// 0 for the left hand and 1 for the right, of which the action must have been told.
size_t HandOf(const Action& action, XrPath path);
/// Whether the game has the focus, and that controller is on and has a part bound to the action.
bool IsActive(const Action& action, size_t hand);

/// Ends a call. With a reason it is the caller's fault.
struct Refusal {
  XrResult Result;
  const char* Reason = nullptr;
};

inline void Require(bool condition, XrResult result, const char* reason) {
  if (!condition) throw Refusal{result, reason};
}

template <class T>
T& Typed(T* record, XrStructureType type) {
  Require(record && record->type == type, XR_ERROR_VALIDATION_FAILURE, "a structure is missing or mistyped");
  return *record;
}

/// A handle is the address of an element of a list.
template <class Handle, class T>
Handle Add(std::list<T>& list, T element) {
  return reinterpret_cast<Handle>(&list.emplace_back(std::move(element)));
}

template <class T, class Handle>
T& Find(std::list<T>& list, Handle handle) {
  const auto found =
      std::ranges::find(list, reinterpret_cast<T*>(handle), [](T& element) { return &element; });
  Require(found != list.end(), XR_ERROR_HANDLE_INVALID, "the handle is unknown, or has been destroyed");
  return *found;
}

template <class T, class Handle>
void Remove(std::list<T>& list, Handle handle) {
  list.remove_if([gone = &Find(list, handle)](const T& element) { return &element == gone; });
}

/// Answers either half of a call for a list: the size, or `size` calls of `fill`.
void List(size_t size, uint32_t capacity, uint32_t* count, auto fill) {
  *count = static_cast<uint32_t>(size);
  if (capacity == 0) return;
  Require(capacity >= size, XR_ERROR_SIZE_INSUFFICIENT, "the list has too little room");
  for (size_t i = 0; i < size; ++i) fill(i);
}

struct Function {
  PFN_xrVoidFunction Address;
  const char* Extension;  ///< Null in the core.
};
using Functions = std::map<std::string, Function>;

void AddInstanceFunctions(Functions& functions);
void AddSessionFunctions(Functions& functions);
void AddSpaceFunctions(Functions& functions);
void AddFrameFunctions(Functions& functions);
void AddActionFunctions(Functions& functions);

/// Makes a function that may throw a Refusal, and need return nothing, fit to be called from C.
template <auto Body>
struct Entry;

template <class Result, class... Args, Result (*Body)(Args...)>
struct Entry<Body> {
  static inline const char* Name = "";

  static XrResult Call(Args... args) {
    try {
      if constexpr (std::is_void_v<Result>) {
        Body(args...);
        return XR_SUCCESS;
      } else {
        return Body(args...);
      }
    } catch (const Refusal& refusal) {
      auto& violation = TheLink().Violation;
      if (refusal.Reason && !violation[0])
        snprintf(violation.data(), violation.size(), "%s: %s", Name, refusal.Reason);
      return refusal.Result;
    }
  }
};

template <class Signature, auto Body>
void Offer(Functions& functions, const char* name, const char* extension = nullptr) {
  Entry<Body>::Name = name;
  const Signature call = Entry<Body>::Call;
  functions[name] = {reinterpret_cast<PFN_xrVoidFunction>(call), extension};
}

/// Offers `name` as xr`name`, with the signature that the standard gives it.
#define OFFER(name, ...) Offer<PFN_xr##name, name>(functions, "xr" #name __VA_OPT__(, ) __VA_ARGS__)

}  // namespace stand_in
