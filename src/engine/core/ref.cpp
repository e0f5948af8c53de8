/*
 * Gives an entity a slot when the first handle to it is made, and takes the slot back for reuse
 * when the entity expires.
 */
#include "engine/core/ref.h"

#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/core/format.h"

namespace engine {
namespace {

/// Locked, because scenes are built on a loading thread.
struct SlotPool {
  std::mutex Mutex;
  // Handles keep raw slot pointers; a deque can grow at its end without moving its elements.
  std::deque<detail::Slot> Slots;
  detail::Slot* FirstFree = nullptr;
};

SlotPool& Pool() {
  static auto* const pool = new SlotPool;  // outlives every entity, static ones included
  return *pool;
}

}  // namespace

void detail::ThrowEmptyRef(std::string_view type) {
  throw std::logic_error(Format("used an empty Ref<{0}>", type));
}

detail::Slot* Entity::GetSlot() const {
  if (Slot_) return Slot_;
  SlotPool& pool = Pool();
  const std::lock_guard lock(pool.Mutex);
  Slot_ = pool.FirstFree ? pool.FirstFree : &pool.Slots.emplace_back();
  pool.FirstFree = Slot_->NextFree;
  Slot_->Target = const_cast<Entity*>(this);
  return Slot_;
}

void Entity::Expire() {
  if (!Slot_) return;
  SlotPool& pool = Pool();
  const std::lock_guard lock(pool.Mutex);
  // A handle made at generation 4 finds 5 here and reads as none, even after another entity takes
  // the slot.
  ++Slot_->Generation;
  Slot_->NextFree = pool.FirstFree;
  pool.FirstFree = std::exchange(Slot_, nullptr);
}

}  // namespace engine
