/*
 * Turns a bad option value or an unknown start scene into one line on stderr. The validators print
 * nothing themselves: they return an empty string to accept a value, or a complaint that CLI11
 * raises as a parse error. FirstSceneKnown prints through Usage but drops its exit code, which the
 * caller has to return.
 */
#include "apps/morvane/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace morvane {

int Usage(const std::string& message) {
  // With no newline, find gives npos and substr keeps the whole text, so only longer messages are
  // cut.
  std::string line = message.substr(0, message.find('\n'));
  std::fprintf(stderr, "morvane: %s (see --help)\n", line.c_str());
  return kBadCommandLine;
}

CLI::Validator WholeNumber(int64_t lo, int64_t hi) {
  std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        auto [stop, ec] = std::from_chars(text.data(), end, value);
        // Syntax is judged before range: "12x" stops at the x and is no number, while twenty
        // digits are consumed to the end and go on to the range message.
        if (text.empty() || stop != end || ec == std::errc::invalid_argument)
          return "a whole number from " + range + " is expected, not '" + text + "'";
        if (ec == std::errc::result_out_of_range || value < lo || value > hi)
          return text + " is out of range (" + range + ")";
        return {};
      },
      "INT in " + range);
}

CLI::Validator PngFileName() {
  return CLI::Validator(
      [](std::string& name) -> std::string {
        std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
        std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // The size test refuses a bare ".png"; "A.PNG" passes.
        if (name.size() > 4 && tail == ".png") return {};
        return "the file name must end in .png, not '" + name + "'";
      },
      "FILE.png");
}

bool FirstSceneKnown(eng::World& world, const std::string& scene) {
  const eng::SceneManager& scenes = world.scenes();
  if (scenes.IsRegistered(scene)) return true;
  std::string known;
  for (const std::string& name : scenes.RegisteredNames()) known += (known.empty() ? "" : ", ") + name;
  Usage("--scene: no scene '" + scene + "'; the scenes are " + (known.empty() ? "none" : known));
  return false;
}

}  // namespace morvane
