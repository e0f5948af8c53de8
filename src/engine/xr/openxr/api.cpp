#include "engine/xr/openxr/api.h"

#include <openxr/openxr_reflection.h>

#include "engine/core/format.h"

namespace engine::openxr {
namespace {

// The runtime's own xrResultToString needs an instance, which is the first thing that can fail.
std::string NameOf(XrResult result) {
#define LIRRA_NAME_RESULT(name, value) \
  case name: return #name;
  switch (result) { XR_LIST_ENUM_XrResult(LIRRA_NAME_RESULT) }
#undef LIRRA_NAME_RESULT
  return Format("error {0}", static_cast<int32_t>(result));
}

}  // namespace

CallError::CallError(XrResult result, const char* call)
    : HeadsetError(Format("the OpenXR runtime answered {0} with {1}", call, NameOf(result))),
      Result_(result) {}

}  // namespace engine::openxr
