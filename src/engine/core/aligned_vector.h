#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

/// Memory that starts on a `VectorAlignment` boundary. The vector code of the media libraries stores whole
/// registers there and may insist on their alignment; on the headset's 32-bit ARM processor plain `new` gives
/// only 8 bytes, and a store that misses its alignment stops the program.
template <class T>
struct AlignedAllocator {
  using value_type = T;

  /// The widest register that such code uses (512 bits, on x86-64); it covers every narrower one.
  static constexpr size_t VectorAlignment = 64;

  AlignedAllocator() = default;
  template <class Other>
  AlignedAllocator(const AlignedAllocator<Other>& /*other*/) {}

  T* allocate(size_t count) {
    return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{VectorAlignment}));
  }
  void deallocate(T* items, size_t count) {
    ::operator delete(items, count * sizeof(T), std::align_val_t{VectorAlignment});
  }

  template <class Other>
  bool operator==(const AlignedAllocator<Other>& /*other*/) const {
    return true;
  }
};

/// For a buffer that a library writes or reads with vector instructions.
template <class T>
using AlignedVector = std::vector<T, AlignedAllocator<T>>;

}  // namespace engine
