#pragma once
// Base fixture for tests of the service layer: a fresh resource root and writable directory
// (TempAssets), the virtual clock at a fixed start, the Java side played by a FakeJavaApplication
// on a back end of the test's own, and the service singletons that cache stored values forgotten
// before and after each test. restart() plays a restart of the process: the caches and the Java
// side's memory are dropped, the files stay. Header only: the binary links kestrow_sdk.
#include <gtest/gtest.h>

#include <cstdint>

#include "TempAssets.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/core/Application.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "platform/FakeJavaApplication.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniHelper.h"

namespace testsupport {

class ServiceTest : public TempAssets {
protected:
    // 2026-03-01 00:00:00 UTC.
    static constexpr int64_t kStartMilliseconds = 1772323200000;

    void SetUp() override {
        TempAssets::SetUp();
        engine::Clock::useVirtual(kStartMilliseconds);
        engine::UserDefault::getInstance().reset();
        engine::Application::getInstance().reset();
        platform::JniHelper::setBackend(&java);
        platform::FakeJavaApplication::shared().install(java, deviceFacts());
        forgetServiceState();
        KestrowTool::SetLogMode(false);
    }

    void TearDown() override {
        forgetServiceState();
        KestrowTool::SetLogMode(false);
        KestrowSdk::getInstance()->reset();
        platform::JniHelper::setBackend(nullptr);
        engine::UserDefault::getInstance().reset();
        engine::Application::getInstance().reset();
        engine::Clock::reset();
        TempAssets::TearDown();
    }

    // What the fake Java side answers as device facts; tests override it.
    virtual platform::DeviceFacts deviceFacts() const {
        platform::DeviceFacts facts;
        facts.packageName = "com.example.marlowen";
        facts.appVersion = 120;
        facts.countryCode = "GB";
        return facts;
    }

    // The process ends and starts again: stored values stay, memory goes.
    void restart() {
        forgetServiceState();
        engine::UserDefault::getInstance().flush();
        engine::UserDefault::getInstance().reload();
    }

    static void advanceSeconds(double seconds) { engine::Clock::advance(seconds); }

    platform::FakeJavaBackend java;

private:
    static void forgetServiceState() {
        platform::FakeJavaApplication::shared().restart();
        KestrowFile::destroyInstance();
        KestrowAppConfig::destroyInstance();
        ad::AdTimeCountUtils::destroyInstance();
        ad::AdWorthDataUtils::destroyInstance();
        ad::AdWorthStatistic::destroyInstance();
        KestrowUserData::getInstance()->reset();
        KestrowTool::resetStopwatches();
    }
};

}  // namespace testsupport
