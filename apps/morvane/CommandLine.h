#pragma once

#include "engine/core/World.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace morvane {

// Exit code of a bad command line.
inline constexpr int kBadCommandLine = 2;

// A bad command line: one line on stderr; returns kBadCommandLine.
int Usage(const std::string& message);

// A whole number from lo to hi; a value that is no whole number is told apart from one
// out of range.
CLI::Validator WholeNumber(int64_t lo, int64_t hi);
// A file name ending in .png (in any case).
CLI::Validator PngFileName();

// True when the scene asked for with --scene is registered; otherwise says so with the
// names that are (one line) and returns false.
bool FirstSceneKnown(eng::World& world, const std::string& scene);

}  // namespace morvane
