#include "engine/log/Log.h"

#include <gtest/gtest.h>

TEST(LogCapture, RecordsLinesWhileAlive) {
  {
    eng::LogCapture capture;
    eng::LogError("missing {}", "thing");
    eng::LogInfo("fine");
    EXPECT_TRUE(capture.Contains(spdlog::level::err, "missing thing"));
    EXPECT_EQ(capture.Count(spdlog::level::err), 1);
  }
  eng::LogCapture later;
  EXPECT_EQ(later.Lines().size(), 0u);
}
