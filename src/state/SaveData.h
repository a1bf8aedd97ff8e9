#pragma once
// The story state: switches, variables, owned items, the map, hit points and
// phone progress. Plain data; GameManager is the only writer during play, the
// save string (SaveString.h) the only way in and out of storage.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace yh {

// An int-keyed map that keeps insertion order, because the save string lists
// entries in the order they were first touched. Lookups are by hash.
template <class V>
class OrderedIntMap {
 public:
  using Entry = std::pair<int, V>;

  const V* Find(int key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(int key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(int key) const { return index_.count(key) != 0; }

  // Appends key with value; false (and nothing changes) when the key exists.
  bool TryAdd(int key, V value) {
    if (!index_.emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  // Stores value under key, appending the key when it is new.
  void Set(int key, V value) {
    if (V* v = Find(key)) *v = std::move(value);
    else TryAdd(key, std::move(value));
  }
  // The stored value, after adding `def` when the key is new.
  V& GetOrAdd(int key, V def) {
    if (V* v = Find(key)) return *v;
    TryAdd(key, std::move(def));
    return entries_.back().second;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  // Same entries in the same order.
  bool operator==(const OrderedIntMap& o) const { return entries_ == o.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, std::size_t> index_;
};

struct ItemState {
  int itemIndex = 0;
  int itemCount = 0;  // 99 or more: an unlimited supply counted removals leave alone
  bool unlocked = false;  // the item's hint text has been unlocked
  bool operator==(const ItemState&) const = default;
};

struct SaveData {
  OrderedIntMap<bool> switchList;  // absent = off
  OrderedIntMap<int> variableList;  // absent = 0
  std::vector<ItemState> itemList;  // first-obtained order
  int mapIndex = 1000;
  int selfHp = 5;
  int showMessage = 1001;
  bool operator==(const SaveData&) const = default;
};

}  // namespace yh
