#pragma once

namespace test {

/// Under a sanitizer everything is several times slower, so a long run may choose to be shorter there.
inline constexpr bool IsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

}  // namespace test
