/*
 * Checks the two cases where UrlOpener returns false: switched off, when it logs the address, and
 * given an empty address, when it logs a warning.
 */
#include "ui/url_opener.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

TEST(UrlOpenerTest, WhenOffItOnlyLogsTheAddress) {
  engine::LogCapture log;
  EXPECT_FALSE(UrlOpener(false).Open("https://store.example/page"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "https://store.example/page"));
}

TEST(UrlOpenerTest, AnEmptyAddressOpensNothing) {
  engine::LogCapture log;
  EXPECT_FALSE(UrlOpener(true).Open(""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "empty"));
}

}  // namespace
