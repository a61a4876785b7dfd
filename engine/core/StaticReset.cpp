#include "engine/core/StaticReset.h"

#include <vector>

namespace eng {
namespace {

// Made on first use: registrations run during static initialisation, in any order.
std::vector<StaticReset::Fn>& Resets() {
  static std::vector<StaticReset::Fn> resets;
  return resets;
}

}  // namespace

StaticReset::StaticReset(Fn reset) {
  if (reset) Resets().push_back(reset);
}

void StaticReset::RunAll() {
  for (Fn f : Resets()) f();
}

}  // namespace eng
