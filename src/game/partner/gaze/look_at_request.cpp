/*
 * Ranks requests field by field: unexpired beats expired, then type, interest level and finally
 * the later creation time decide.
 */
#include "game/partner/gaze/look_at_request.h"

#include <tuple>

namespace game {

int32_t LookAtRequest::CompareTo(const LookAtRequest* other) const {
  if (!other) return 1;
  const auto rank = [](const LookAtRequest& request) {
    return std::tuple(!request.IsExpired, request.Type, request.InterestLevel, request.RequestTimestamp_);
  };
  const auto order = rank(*this) <=> rank(*other);
  return order > 0 ? 1 : order < 0 ? -1 : 0;
}

}  // namespace game
