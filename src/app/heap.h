#pragma once

namespace game {

/// Left to itself, glibc gives each of our threads and the driver's a heap of its own, and keeps freed
/// pictures there: some 30 MB over a whole game. This keeps two heaps, and gives large blocks back when they
/// are freed. Call it first, before any thread is started.
void KeepTheHeapSmall();

}  // namespace game
