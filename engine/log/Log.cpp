/*
 * Captures log lines by hanging an extra sink on spdlog's default logger for the life of a
 * LogCapture. The sink appends under its mutex, and the queries work on a copy of its list. Lines
 * below the logger's own level do not reach it.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace eng {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogLine> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  // base_sink already holds mutex_ when it calls this, so it must not be locked again. The payload
  // is valid only during the call, hence the copy.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<LogLine> lines_;
};

void LogToStderr() {
  // Meant for the start of a program, before any capture adds its sink.
  spdlog::default_logger()->sinks() = {std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  // Compares pointers, so other captures keep their sinks; if the sinks were replaced meanwhile,
  // this removes nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const { return sink_->Lines(); }

bool LogCapture::Contains(spdlog::level::level_enum level, const std::string& fragment) const {
  auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

int LogCapture::Count(spdlog::level::level_enum level) const {
  auto lines = Lines();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() { sink_->Clear(); }

}  // namespace eng
