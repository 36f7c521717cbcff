#include <gtest/gtest.h>

#include "App-Class/AppPlatform.h"
#include "ReportLogCapture.h"

TEST(AppPlatformTest, ReportLogHandsTheLineToTheJavaSide) {
    ReportLogCapture capture;
    AppPlatform::getInstance()->reportLog("gameId: 7");
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"gameId: 7"}));
}
