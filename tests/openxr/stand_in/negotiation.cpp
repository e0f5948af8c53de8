// How the loader finds the runtime's functions.
#include "runtime.h"

namespace stand_in {
namespace {

/// What the loader asks to have filled in. The OpenXR headers of Debian 12 do not declare it.
struct RuntimeRequest {
  int32_t StructType;
  uint32_t StructVersion;
  size_t StructSize;
  uint32_t RuntimeInterfaceVersion;
  XrVersion RuntimeApiVersion;
  PFN_xrGetInstanceProcAddr GetInstanceProcAddr;
};

XrResult GetInstanceProcAddr(XrInstance instance, const char* name, PFN_xrVoidFunction* address) {
  // Built on the first call and kept for later ones, so each Add function runs once. OFFER also
  // sets Entry::Name, which must be done before a game can call through the table.
  static const Functions functions = [] {
    Functions all;
    for (const auto add : {AddInstanceFunctions, AddSessionFunctions, AddSpaceFunctions, AddFrameFunctions,
                           AddActionFunctions}) {
      add(all);
    }
    return all;
  }();

  *address = nullptr;
  // The address is null by now, so neither refusal below leaves a stale pointer. Both are returned
  // without a reason: to ask for an absent function is no breach.
  const auto found = functions.find(name);
  if (found == functions.end()) return XR_ERROR_FUNCTION_UNSUPPORTED;
  const char* extension = found->second.Extension;
  // A core function has a null Extension and skips GetInstance, so it can be looked up before
  // there is an instance.
  if (extension && !GetInstance(instance).Extensions.contains(extension))
    return XR_ERROR_FUNCTION_UNSUPPORTED;
  *address = found->second.Address;
  return XR_SUCCESS;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] XrResult xrNegotiateLoaderRuntimeInterface(
    const void* /*loader*/, RuntimeRequest* request) {
  if (request->StructSize != sizeof(RuntimeRequest)) return XR_ERROR_INITIALIZATION_FAILED;
  request->RuntimeInterfaceVersion = 1;
  request->RuntimeApiVersion = XR_MAKE_VERSION(1, 0, 0);
  // Goes through Entry, so that a Refusal thrown by GetInstance reaches the loader as a result
  // code and not as an exception.
  request->GetInstanceProcAddr = Entry<GetInstanceProcAddr>::Call;
  return XR_SUCCESS;
}

}  // namespace stand_in
