#pragma once

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace game::test {

// Ends this process as a crash would: no destructors, no flush.
[[noreturn]] inline void Die() {
  ::kill(::getpid(), SIGKILL);
  ::_exit(4);
}

// Runs the body in a child process, which must end by SIGKILL; how it ended.
inline std::string RunUntilKilled(const std::function<void()>& body) {
  pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::alarm(30);  // never outlive a parent that failed
    try {
      body();
    } catch (...) {
    }
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
  return "ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace game::test
