#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The key-value store for small settings outside the save file: integers, floats and texts
// by key. It lives in one JSON file, read on first use and written atomically by Save
// (and when the app quits). An empty path keeps it in memory only.
// Reading a key as another type than it holds gives the default. A corrupt file is logged
// and set aside; the store starts empty. An entry that cannot be read is dropped alone.
class Settings {
 public:
  using Value = std::variant<int, float, std::string>;

  Settings() = default;
  explicit Settings(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }
  // Points the store at another file; what was not saved is dropped.
  void SetFile(std::filesystem::path file);

  int GetInt(const std::string& key, int fallback = 0);
  float GetFloat(const std::string& key, float fallback = 0.0f);
  std::string GetString(const std::string& key, const std::string& fallback = "");
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file when something changed; false (logged) when the write failed.
  bool Save();
  bool dirty() const { return dirty_; }

 private:
  void Load();
  void Set(const std::string& key, Value v);
  const Value* Find(const std::string& key);

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool loaded_ = false;
  bool dirty_ = false;
};

}  // namespace eng
