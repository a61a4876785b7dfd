/*
 * Keeps typed settings in a map that mirrors one JSON file. Every lookup and change goes through
 * Load first, which reads the file once; changes mark the store dirty, and Save writes the whole
 * map back if it is. On disk each value is an object with one member, whose key names the type.
 * SetFile returns the store to its unread state.
 */
#include "engine/platform/Settings.h"

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <limits>

namespace eng {

namespace {

// Each entry keeps its type, so a float that happens to be whole stays a float.
nlohmann::json ToJson(const Settings::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return {{"int", *i}};
  // A float 2 is stored under "float", so GetFloat finds it again after a reload; under "int" it
  // would get the fallback.
  if (const float* f = std::get_if<float>(&v)) return {{"float", *f}};
  return {{"string", std::get<std::string>(v)}};
}

std::optional<Settings::Value> FromJson(const nlohmann::json& j) {
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  auto it = j.begin();
  if (it.key() == "int" && it->is_number_integer()) {
    auto n = it->get<int64_t>();
    // Checked while still 64 bits wide: 3000000000 is rejected here instead of being narrowed to
    // another number.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return Settings::Value(static_cast<int>(n));
  }
  // Whole numbers are accepted too, so a hand-written {"float": 2} loads as 2.0.
  if (it.key() == "float" && it->is_number()) {
    // Past the float range the value would turn infinite, which the file cannot hold.
    const double d = it->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return Settings::Value(static_cast<float>(d));
  }
  if (it.key() == "string" && it->is_string()) return Settings::Value(it->get<std::string>());
  return std::nullopt;
}

// The JSON reader refuses a whole document over one number past the double range (say a hand
// edit of 1e400). Such a number becomes null, so only its entry is dropped.
std::string NullOverflowingNumbers(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    // Text inside quotes is copied as it stands, so digits in keys and string values are not
    // altered. A backslash takes the next character with it, which keeps an escaped quote from
    // ending the string.
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) out += text[++i];
      else if (c == '"') inString = false;
      ++i;
      continue;
    }
    if (c == '"') inString = true;
    if (c != '-' && (c < '0' || c > '9')) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && std::strchr("0123456789.eE+-", text[end]) != nullptr) ++end;
    const std::string token = text.substr(i, end - i);
    // strtod sets errno on a range error but does not clear it on success, so an older value has
    // to be wiped first.
    errno = 0;
    const double d = std::strtod(token.c_str(), nullptr);
    // Underflow can raise ERANGE as well, hence the test for infinity: 1e-400 stays as written,
    // while {"float":1e400} becomes {"float":null}, which FromJson then rejects.
    out += (errno == ERANGE && std::isinf(d)) ? std::string("null") : token;
    i = end;
  }
  return out;
}

}  // namespace

void Settings::SetFile(std::filesystem::path file) {
  file_ = std::move(file);
  values_.clear();
  loaded_ = false;
  dirty_ = false;
}

void Settings::Load() {
  if (loaded_) return;
  // Set before reading, so a missing or damaged file is not tried again on every lookup.
  loaded_ = true;
  if (file_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::optional<std::string> text = ReadFile(file_);
  std::string problem;
  nlohmann::json doc;
  if (!text) {
    problem = "cannot be read";
  } else {
    doc = nlohmann::json::parse(*text, nullptr, false);
    // The rewrite is made when the plain parse has failed, so a valid file is parsed once and
    // unaltered.
    if (doc.is_discarded()) doc = nlohmann::json::parse(NullOverflowingNumbers(*text), nullptr, false);
    if (doc.is_discarded())
      problem = "is not valid JSON";
    else if (!doc.is_object())
      problem = "does not hold an object of settings";
  }
  if (!problem.empty()) {
    // Moved away so that the next Save does not overwrite the damaged content.
    std::filesystem::path aside = SetFileAside(file_);
    LogError("settings file {} {}; set aside as {} and starting with no settings", file_.string(), problem,
             aside.empty() ? std::string("(could not move it)") : aside.string());
    return;
  }
  // Loading does not mark the store dirty: a dropped entry stays in the file until a later change
  // is saved.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (auto v = FromJson(*it))
      values_[it.key()] = std::move(*v);
    else
      LogWarn("settings file {}: entry '{}' has no readable value (a number out of range or of the wrong "
              "type); dropped",
              file_.string(), it.key());
  }
}

// The pointer refers into the map and holds until that entry is erased or the map is cleared.
const Settings::Value* Settings::Find(const std::string& key) {
  Load();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Settings::Set(const std::string& key, Value v) {
  Load();
  // The file keeps finite numbers only: an infinite or NaN value would come back as nothing.
  if (const float* f = std::get_if<float>(&v); f && !std::isfinite(*f)) {
    LogWarn("settings: {} for '{}' is not a finite number; refused, the old value is kept", *f, key);
    return;
  }
  auto it = values_.find(key);
  // Variants compare by type as well as value, so replacing int 1 with float 1.0 counts as a
  // change.
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

int Settings::GetInt(const std::string& key, int fallback) {
  const Value* v = Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : fallback;
}

float Settings::GetFloat(const std::string& key, float fallback) {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : fallback;
}

bool Settings::HasKey(const std::string& key) { return Find(key) != nullptr; }

void Settings::DeleteKey(const std::string& key) {
  Load();
  if (values_.erase(key)) dirty_ = true;
}

void Settings::DeleteAll() {
  // Needed even though everything is about to go: without it an unread store would look empty,
  // stay clean, and Save would leave the old file in place.
  Load();
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool Settings::Save() {
  // With no path there is nothing to write, so the changes count as saved.
  if (!dirty_ || file_.empty()) {
    dirty_ = false;
    return true;
  }
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values_) doc[k] = ToJson(v);
  std::string error;
  // Invalid UTF-8 in a text value is replaced rather than failing the whole file.
  std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  if (!WriteFileAtomic(file_, text, &error)) {
    LogError("settings not saved: {}", error);
    // dirty_ stays set here, so a later Save tries again.
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace eng
