#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file reading; nullopt (not an exception) when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes the whole file so that a crash leaves either the old or the new content: a
// temporary file beside it is written, flushed to disk and renamed over the target.
// Missing parent folders are made. On failure the target is untouched, the temporary
// removed, and `error` (when given) says what went wrong.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// The ending a damaged file is given when it is set aside: ".bad-<UTC time>".
std::string SetAsideSuffix(std::chrono::system_clock::time_point utc);

// Moves a damaged file out of the way ("name.bad-<UTC time>", then "-2", "-3"... when
// that is taken) so it can be looked at later; the new name, or empty when even that
// failed (with `error`, when given, saying why).
std::filesystem::path SetFileAside(const std::filesystem::path& path,
                                   std::chrono::system_clock::time_point utc =
                                       std::chrono::system_clock::now(),
                                   std::string* error = nullptr);

}  // namespace eng
