/*
 * Finds files and templates by resource path and turns them into shared assets or new objects.
 * Text goes through Resolve and then the shared cache, while templates sit in a map of their own
 * that unloading leaves alone. Unloading is asynchronous: UnloadUnused queues a request, and
 * EndFrame does the sweep and completes the operation.
 */
#include "engine/core/Resources.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

Resources::Resources(World& world, fs::path root) : world_(world), root_(std::move(root)) {}

std::optional<fs::path> Resources::Resolve(std::string_view path) const {
  // Rejects two dots in a row anywhere in the path, even inside a file name, so ".." steps cannot
  // climb out of the root.
  if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
  fs::path p = root_ / fs::path(std::string(path));
  std::error_code ec;
  if (fs::is_regular_file(p, ec)) return p;
  // No extension given: the first file of that stem, by name, so the choice is stable.
  fs::path dir = p.parent_path();
  // An exact file name has already been tried, so the last path part is now compared with file
  // names less their extension.
  std::string stem = p.filename().string();
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  std::optional<fs::path> best;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec) || e.path().stem().string() != stem) continue;
    // Directory order is unspecified, so the smallest name wins: arms.json is taken before
    // arms.txt.
    if (!best || e.path().filename() < best->filename()) best = e.path();
  }
  return best;
}

TextRef Resources::LoadText(std::string_view path) {
  std::string key(path);
  // A null result is not cached, so a failed load is tried and logged again on the next call.
  return Cached<TextAsset>("text:" + key, [&]() -> std::shared_ptr<const TextAsset> {
    auto file = Resolve(path);
    if (!file) {
      LogError("text resource not found: '{}' (under {})", key, root_.string());
      return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
      LogError("text resource '{}' cannot be read: {}", key, file->string());
      return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::make_shared<const TextAsset>(TextAsset{key, ss.str()});
  });
}

// Handles loaded earlier keep the asset they point to, and with it the old builder; later loads
// get the new one.
void Resources::RegisterTemplate(std::string path, TemplateBuilder build) {
  if (templates_.count(path)) LogWarn("template '{}' registered again; the new builder replaces the old", path);
  auto t = std::make_shared<const TemplateAsset>(TemplateAsset{path, std::move(build)});
  templates_[std::move(path)] = std::move(t);
}

bool Resources::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

TemplateRef Resources::LoadTemplate(std::string_view path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    LogError("template resource not found: '{}'", path);
    return nullptr;
  }
  return it->second;
}

GameObject* Resources::Instantiate(const TemplateRef& tmpl, Transform* parent) {
  if (!tmpl || !tmpl->build) {
    LogError("Instantiate of an empty template");
    return nullptr;
  }
  // The copy wakes once it is whole and under its parent.
  World::AwakeHold hold(world_);
  GameObject* o = nullptr;
  try {
    o = tmpl->build(world_);
  } catch (const std::exception& e) {
    LogError("template '{}' failed to build: {}", tmpl->path, e.what());
    return nullptr;
  }
  if (!o) {
    LogError("template '{}' built nothing", tmpl->path);
    return nullptr;
  }
  // Passing false keeps the local transform the builder set.
  if (parent) o->transform().SetParent(parent, false);
  return o;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  TemplateRef t = LoadTemplate(path);
  return t ? Instantiate(t, parent) : nullptr;
}

AsyncOperation Resources::UnloadUnused() {
  auto st = std::make_shared<AsyncState>();
  // A request made in frame 10 falls due at the end of frame 11.
  unloads_.emplace_back(world_.time().frameCount + 1, st);
  return AsyncOperation(st);
}

void Resources::EndFrame() {
  if (unloads_.empty()) return;
  const int64_t f = world_.time().frameCount;
  bool release = false;
  for (auto& [due, st] : unloads_)
    if (due <= f) release = true;
  if (!release) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of 1 means the cache is the sole holder. One sweep serves every request that is due.
    if (it->second.use_count() == 1)
      it = cache_.erase(it);
    else
      ++it;
  }
  for (auto it = unloads_.begin(); it != unloads_.end();) {
    if (it->first <= f) {
      // Marked done after the sweep, so a routine waiting on the operation goes on with the cache
      // already trimmed.
      it->second->progress = 1;
      it->second->done = true;
      it = unloads_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
