#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"

#include <gtest/gtest.h>

#include "kestrow_sdk/KestRowClass/KestrowSdk.h"

namespace {

// The app's delegate overrides only what pauses its music.
class MusicDelegate : public KestrowDelegate {
public:
    void kestrowInterstitialAdOpen() override { ++opened; }
    void kestrowInterstitialAdClose() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

class KestrowDelegateTest : public ::testing::Test {
protected:
    void TearDown() override { KestrowSdk::getInstance()->reset(); }
};

TEST_F(KestrowDelegateTest, TheFacadeHasNoDelegateBeforeItStarts) {
    EXPECT_EQ(KestrowSdk::getInstance()->getKestrowDelegate(), nullptr);
}

TEST_F(KestrowDelegateTest, TheFacadeKeepsTheDelegateItWasStartedWith) {
    MusicDelegate delegate;
    KestrowSdk::getInstance()->init(&delegate, 24, 3);
    KestrowDelegate* held = KestrowSdk::getInstance()->getKestrowDelegate();
    ASSERT_EQ(held, &delegate);
    EXPECT_EQ(KestrowSdk::getInstance()->getGroup(), 3);

    held->kestrowInterstitialAdOpen();
    held->bannerFirstShowCallback();
    held->kestrowInterstitialAdCallback("closed");
    held->kestrowInterstitialAdClose();
    EXPECT_EQ(delegate.opened, 1);
    EXPECT_EQ(delegate.closed, 1);
}

}  // namespace
