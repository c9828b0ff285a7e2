// The build puts the banned-calls header before everything in every project file, so every header a
// game file may include comes after it: this file includes them all, and a clash with a mark (an
// inline use in an outside header, a different declaration) shows up as a build error.
#include <SDL.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/data_files.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/payload.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"

namespace engine {
namespace {

TEST(Banned, LeavesTheReplacementsAndTheStandardLibraryUsable) {
  SeededRandom random(5);
  std::vector<int> values{3, 1, 2};
  std::shuffle(values.begin(), values.end(), std::mt19937(1));
  std::sort(values.begin(), values.end());
  const LogCapture capture;
  LogInfo("value {0}", values.front() + random.Range(0, 1));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "value 1"));
  EXPECT_EQ(nlohmann::json::parse("[1]").dump(), "[1]");
}

}  // namespace
}  // namespace engine
