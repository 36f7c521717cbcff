#pragma once
// Fixture for the ad mediation's units: the service fixture's virtual clock and fake Java side,
// the director's scheduler stepped in exact frames, the scripted Java ad class installed, and
// the mediation's registries and singletons forgotten before and after each test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ServiceTest.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"
#include "kestrow_sdk/fakes/FakeJavaAdNetwork.h"

namespace adtest {

class AdTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();  // before the virtual clock: a reset restores the system one
        ServiceTest::SetUp();
        adfake::FakeJavaAdNetwork::shared().install(java);
        forgetMediation();
        KestrowTool::SetLogMode(true);
    }
    void TearDown() override {
        forgetMediation();
        engine::Director::getInstance()->reset();
        ServiceTest::TearDown();
    }

    // Runs whole frames of 1/60 s on the virtual clock.
    static void runSeconds(double seconds) {
        engine::Director::getInstance()->stepFrames(static_cast<int>(std::lround(seconds * 60.0)));
    }
    static void setWallSeconds(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }
    static adfake::FakeJavaAdNetwork& network() { return adfake::FakeJavaAdNetwork::shared(); }
    static ad::AdAdapterFactory* adapters() { return ad::AdAdapterFactory::getInstance(); }
    static ad::AdBidderFactory* bidders() { return ad::AdBidderFactory::getInstance(); }

    static json11::Json parse(const std::string& text) {
        std::string error;
        json11::Json json = json11::Json::parse(text, error);
        EXPECT_TRUE(error.empty()) << error;
        return json;
    }

    engine::CapturingLog log;

private:
    static void forgetMediation() {
        adfake::FakeJavaAdNetwork::shared().reset();
        ad::AdBidderFactory::destroyInstance();
        ad::AdAdapterFactory::destroyInstance();
        ad::AdUtils::destroyInstance();
        ad::AdConditionGameResume::destroyInstance();
        ad::AdGlobalData::destroyInstance();
        ad::AdTimeCountUtils::getInstance()->reset();
        ad::AdWorthUtils::getInstance()->reset();
        KestrowAdController::getInstance()->reset();
        ZelAdLayerController::getInstance()->reset();
    }
};

}  // namespace adtest
