#pragma once

#include "engine/log/Log.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A map that enumerates in insertion order (table order), which the stage queries and the
// screens that list rows rely on.
template <typename K, typename V>
class OrderedDic {
 public:
  using Entry = std::pair<K, V>;

  // False, and nothing changes, when the key is already present.
  bool Add(const K& key, V value) {
    if (index_.count(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  // Position of the key in insertion order.
  std::optional<size_t> IndexOf(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const Entry& At(size_t i) const { return entries_[i]; }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};

// Rows of one data table by key. The rows are shared (read-only) between the dictionaries
// that list them, so the all-equipment map and the per-kind maps hold the same objects.
template <typename Row>
class RowDic : public OrderedDic<int, std::shared_ptr<const Row>> {
  using Base = OrderedDic<int, std::shared_ptr<const Row>>;

 public:
  RowDic() = default;
  explicit RowDic(std::string table) : table_(std::move(table)) {}

  const std::string& table() const { return table_; }

  // The row, or null when the key is absent.
  const Row* Find(int key) const {
    auto p = Base::Find(key);
    return p ? p->get() : nullptr;
  }
  // Lookups expect their key; a missing one is a data or caller fault, logged with the table
  // and key, and answered with an empty row so the game carries on.
  const Row& Get(int key) const {
    if (auto row = Find(key)) return *row;
    eng::LogError("data table \"{}\" has no row with key {}", table_, key);
    static const Row empty{};
    return empty;
  }

 private:
  std::string table_;
};

}  // namespace game
