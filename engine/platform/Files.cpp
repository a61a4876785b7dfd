/*
 * Reads whole files, replaces them through a temporary file, and moves damaged ones to a free
 * name. Failures come back as return values with an optional message, and the filesystem calls
 * that take an error code report through it instead of throwing.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file inserts nothing and sets the fail state on ss, not on in, so the result is an
  // empty string rather than nullopt.
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

std::string Errno(const char* step, const fs::path& p) {
  return std::string(step) + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), ec);
    if (ec) return Fail(error, "cannot make folder " + path.parent_path().string() + ": " + ec.message());
  }
  fs::path tmp = path;
  // Staying in the target's folder keeps the rename within one filesystem, and the process id
  // keeps two processes from sharing a temporary file.
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, Errno("cannot create", tmp));
  const char* p = data.data();
  size_t left = data.size();
  // write may take part of the data: if 4 of 10 bytes go out, p moves on by 4 and 6 remain. An
  // interrupted call is repeated.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The message is built first because close and remove can change errno.
      std::string msg = Errno("cannot write", tmp);
      ::close(fd);
      fs::remove(tmp, ec);
      return Fail(error, msg);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Flushed before the rename; otherwise the new name could reach the disk ahead of its content.
  if (::fsync(fd) != 0) {
    std::string msg = Errno("cannot flush", tmp);
    ::close(fd);
    fs::remove(tmp, ec);
    return Fail(error, msg);
  }
  if (::close(fd) != 0) {
    std::string msg = Errno("cannot close", tmp);
    fs::remove(tmp, ec);
    return Fail(error, msg);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string msg = Errno("cannot replace", path);
    fs::remove(tmp, ec);
    return Fail(error, msg);
  }
  // Make the rename itself durable.
  if (path.has_parent_path()) {
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

std::string SetAsideSuffix(std::chrono::system_clock::time_point utc) {
  std::time_t t = std::chrono::system_clock::to_time_t(utc);
  std::tm parts{};
  ::gmtime_r(&t, &parts);
  char text[32];
  // The epoch gives ".bad-19700101T000000Z".
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return std::string(".bad-") + text;
}

fs::path SetFileAside(const fs::path& path, std::chrono::system_clock::time_point utc,
                      std::string* error) {
  const std::string base = path.string() + SetAsideSuffix(utc);
  fs::path target = base;
  std::error_code ec;
  // rename would replace an existing file, so a free name is sought first.
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    if (error) *error = ec.message();
    return {};
  }
  return target;
}

}  // namespace eng
