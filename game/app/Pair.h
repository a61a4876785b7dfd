#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace game {

// An unordered pair of names, used as a map key where ("A", "B") and ("B", "A") mean the same.
struct Pair {
  Pair() = default;
  Pair(std::string a, std::string b) : a(std::move(a)), b(std::move(b)) {}

  friend bool operator==(const Pair& x, const Pair& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
  }

  // The sum of both halves' hashes, so equal pairs hash equally whatever their order.
  size_t Hash() const { return std::hash<std::string>{}(a) + std::hash<std::string>{}(b); }

  std::string a;
  std::string b;
};

}  // namespace game

template <>
struct std::hash<game::Pair> {
  size_t operator()(const game::Pair& p) const noexcept { return p.Hash(); }
};
