#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

namespace engine {

/// A queue for a handful of items, in which equal priorities keep their order of arrival.
/// `Comparer::Compare(x, y)` is negative when the priority x leaves before y.
template <class Item, class Comparer>
class PriorityQueue {
 public:
  size_t Count() const { return Entries_.size(); }
  bool IsEmpty() const { return Entries_.empty(); }
  /// In the order in which they would leave.
  auto Items() const { return std::views::values(Entries_); }
  /// The queue must not be empty.
  const Item& Peek() const { return Entries_.front().second; }

  void Enqueue(Item item, float priority) {
    const auto place = std::ranges::find_if(
        Entries_, [priority](const Entry& entry) { return Comparer::Compare(priority, entry.first) < 0; });
    Entries_.emplace(place, priority, std::move(item));
  }
  /// The queue must not be empty.
  Item Dequeue() {
    Item item = std::move(Entries_.front().second);
    Entries_.erase(Entries_.begin());
    return item;
  }
  void Remove(const Item& item) {
    const auto found = std::ranges::find(Entries_, item, &Entry::second);
    if (found != Entries_.end()) Entries_.erase(found);
  }
  /// Keeps the `count` that would leave first, and hands the others back.
  std::vector<Item> Trim(size_t count) {
    std::vector<Item> surplus;
    for (size_t i = count; i < Entries_.size(); ++i) surplus.push_back(std::move(Entries_[i].second));
    Entries_.resize(Entries_.size() - surplus.size());
    return surplus;
  }
  void Clear() { Entries_.clear(); }

 private:
  using Entry = std::pair<float, Item>;

  std::vector<Entry> Entries_;
};

}  // namespace engine
