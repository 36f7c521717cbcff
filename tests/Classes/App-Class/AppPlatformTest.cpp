#include <gtest/gtest.h>

#include "App-Class/AppPlatform.h"
#include "ReportLogCapture.h"
#include "platform/FakeJavaBackend.h"

TEST(AppPlatformTest, ReportLogHandsTheLineToTheJavaSide) {
    ReportLogCapture capture;
    AppPlatform::getInstance()->reportLog("gameId: 7");
    EXPECT_EQ(capture.lines, (std::vector<std::string>{"gameId: 7"}));
}

TEST(AppPlatformTest, TheRatingAndMailRequestsReachTheJavaSideAndAMissingMethodIsHarmless) {
    platform::FakeJavaBackend& java = platform::FakeJavaBackend::shared();
    const platform::JavaMethod rating{AppPlatform::kUtilsClassPath, "Java_showEvaluateDialog", "()V"};
    const platform::JavaMethod mail{AppPlatform::kUtilsClassPath, "Java_sendMail",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    java.clearCalls();
    AppPlatform::getInstance()->appStoreRate();
    AppPlatform::getInstance()->sendMail("a@b.example", "feedback", "");
    EXPECT_TRUE(java.calls().empty());
    EXPECT_EQ(java.missedCalls().size(), 2u);

    java.answer(rating);
    java.answer(mail);
    AppPlatform::getInstance()->appStoreRate();
    AppPlatform::getInstance()->sendMail("a@b.example", "feedback", "body");
    ASSERT_EQ(java.calls().size(), 2u);
    const auto sent = java.callsTo("Java_sendMail");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments.at(0).asText(), "a@b.example");
    EXPECT_EQ(sent[0].arguments.at(1).asText(), "feedback");
    EXPECT_EQ(sent[0].arguments.at(2).asText(), "body");
    java.forget(rating);
    java.forget(mail);
    java.clearCalls();
}
