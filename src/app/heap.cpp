/*
 * Tunes glibc's malloc; fixing the mmap threshold also stops its automatic growth.
 */
#include "app/heap.h"

#include <malloc.h>

namespace game {

void KeepTheHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

}  // namespace game
