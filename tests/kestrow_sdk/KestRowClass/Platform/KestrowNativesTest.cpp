#include "kestrow_sdk/KestRowClass/Platform/KestrowNatives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"

namespace {

class RecordingDelegate : public KestrowDelegate {
public:
    void kestrowInterstitialAdCallback(const std::string& result) override { results.push_back(result); }
    std::vector<std::string> results;
};

class KestrowNativesTest : public testsupport::ServiceTest {
protected:
    // The texts that reached a listener of the event, read during the dispatch.
    std::vector<std::string> listen(const std::string& name) {
        auto* received = &heard_;
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [received](engine::EventCustom* event) {
                received->push_back(*static_cast<const std::string*>(event->getUserData()));
            });
        return heard_;
    }
    static void giveView() { engine::Director::getInstance()->setOpenGLView(engine::GLView::create("Marlowen")); }

    std::vector<std::string> heard_;
};

TEST_F(KestrowNativesTest, TheDeviceIdQuestionFollowsTheStoredIdAcrossRuns) {
    EXPECT_FALSE(KestrowNatives::isKestrowHasDeviceId());
    KestrowNatives::requestInterstitialAdMapCallback("");
    EXPECT_FALSE(KestrowNatives::isKestrowHasDeviceId()) << "an empty answer changes nothing";
    KestrowNatives::requestInterstitialAdMapCallback("device-42");
    EXPECT_TRUE(KestrowNatives::isKestrowHasDeviceId());
    restart();
    EXPECT_TRUE(KestrowNatives::isKestrowHasDeviceId()) << "the id is kept for later runs";
    EXPECT_EQ(KestrowFile::getInstance()->getDeviceId(), "device-42");
}

TEST_F(KestrowNativesTest, AnEmptyDeviceIdRequestsNoAdList) {
    const int before[] = {KestrowAdController::getInstance()->getAdListRequests(),
                          KestrowIconAdController::getInstance()->getAdListRequests(),
                          KestrowTableViewAdController::getInstance()->getAdListRequests()};
    KestrowNatives::requestInterstitialAdMapCallback("");
    EXPECT_EQ(KestrowAdController::getInstance()->getAdListRequests(), before[0]);
    EXPECT_EQ(KestrowIconAdController::getInstance()->getAdListRequests(), before[1]);
    EXPECT_EQ(KestrowTableViewAdController::getInstance()->getAdListRequests(), before[2]);
    KestrowNatives::requestInterstitialAdMapCallback("device-7");
    EXPECT_EQ(KestrowAdController::getInstance()->getAdListRequests(), before[0] + 1);
    EXPECT_EQ(KestrowIconAdController::getInstance()->getAdListRequests(), before[1] + 1);
    EXPECT_EQ(KestrowTableViewAdController::getInstance()->getAdListRequests(), before[2] + 1);
}

TEST_F(KestrowNativesTest, MessagesBecomeEventsOnceTheViewExists) {
    listen("NetworkOnChange");
    KestrowNatives::sendMessage2Cpp("NetworkOnChange", "1");
    EXPECT_TRUE(heard_.empty()) << "no view yet: the engine is not running";
    giveView();
    KestrowNatives::sendMessage2Cpp("NetworkOnChange", "0");
    KestrowNatives::sendMessage2Cpp("NetworkOnChange", "1");
    KestrowNatives::sendMessage2Cpp("SomethingElse", "1");
    EXPECT_EQ(heard_, (std::vector<std::string>{"0", "1"}));
}

TEST_F(KestrowNativesTest, TheInterstitialResultReachesTheDelegateOnceThereIsOne) {
    RecordingDelegate delegate;
    KestrowNatives::interstitialAdCallback("dropped");
    KestrowSdk::getInstance()->init(&delegate, 0, 0);
    KestrowNatives::interstitialAdCallback("closed");
    EXPECT_EQ(delegate.results, std::vector<std::string>{"closed"});
    KestrowSdk::getInstance()->reset();
}

TEST_F(KestrowNativesTest, NoInHouseInterstitialIsReadyWithoutDownloadedAds) {
    EXPECT_FALSE(KestrowNatives::isHasKestrowInterstitialAd("Before"));
}

}  // namespace
