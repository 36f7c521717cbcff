// The exit dialog and its interstitial, and the memory-check overlay.
#include <gtest/gtest.h>

#include "App-Class/BIModuleBusImpl.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/UI/LyExitGame.h"
#include "Match3-Class/UI/LyMemCheck.h"
#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"

namespace {

// Opens the dialog in a running scene with scripted ads, so that a test decides when a page is
// ready, closes or fails and then reads which requests were made.
class LyExitGameTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        useScriptedAds();
    }
    LyExitGame* open() {
        LyExitGame* dialog = LyExitGame::Layer();
        EXPECT_NE(dialog, nullptr);
        // The dialog is added to the running scene so that its delay advances with the test's
        // frames.
        if (dialog) runningScene()->addChild(dialog);
        return dialog;
    }
    static ad::AdUtilsInterstitial* interstitials() { return ad::AdUtils::shared()->interstitial; }
    static void press(LyExitGame* dialog, const char* name) {
        QCoreBtn* button = dialog->getCoreBtn(name);
        // A failed ASSERT leaves only press(), not the calling test.
        ASSERT_NE(button, nullptr) << name;
        // Calls the click handler directly, past touch handling, so no position or touch state
        // matters.
        button->clickCallback(button, 0);
    }
};

TEST_F(LyExitGameTest, TheInterstitialComesAfterThreeTenthsOfASecondWhetherOrNotThePlayerAnswered) {
    ads.load("Before");
    LyExitGame* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), LyExitGame::kZOrder);
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    EXPECT_EQ(dialog->getParent(), runningScene()) << "the back key does nothing";
    seconds(0.25f);
    // The two waits bracket the delay: 0.25 s is short of 0.3 s, and 0.35 s in total is past it.
    EXPECT_TRUE(interstitialRequests("show").empty());
    seconds(0.1f);
    EXPECT_EQ(interstitialRequests("show"), (strings{"Before"}));
    EXPECT_TRUE(interstitialRequests("preload").empty());
    ads.close("Before");
    EXPECT_EQ(interstitialRequests("preload"), (strings{"Before"})) << "the closed page loads again";
}

TEST_F(LyExitGameTest, WithoutAReadyAdTheAttemptEndsAtOnceAndThePageLoads) {
    ASSERT_NE(open(), nullptr);
    seconds(0.35f);
    // The page name is set although nothing appears, which tells an attempt that found no ad from
    // one that was refused earlier.
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Before");
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_TRUE(interstitialRequests("show").empty()) << "nothing to show";
    EXPECT_EQ(interstitialRequests("preload"), (strings{"Before"}));
}

TEST_F(LyExitGameTest, ADisabledBeforePageShowsNothingAndNeverCallsBack) {
    ads.load("Before");
    // The page is loaded first, so that only the disabling can be the reason for the refusal.
    interstitials()->disableAdPage("Before");
    ASSERT_NE(open(), nullptr);
    seconds(0.35f);
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Unknown") << "refused before it became the page";
    EXPECT_TRUE(interstitialRequests("show").empty());
    EXPECT_TRUE(interstitialRequests("preload").empty()) << "no callback, so no preload";
}

TEST_F(LyExitGameTest, ADialogClosedSoonerRequestsNone) {
    LyExitGame* dialog = open();
    ASSERT_NE(dialog, nullptr);
    seconds(0.1f);
    press(dialog, "btnClose");
    EXPECT_EQ(dialog->getParent(), nullptr);
    // By now 1.1 s have passed, well beyond the 0.3 s delay, so the pending request must have gone
    // with the dialog.
    seconds(1);
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Unknown");
}

TEST_F(LyExitGameTest, WithAnotherInterstitialOnScreenNothingShowsAndTheCallbackWaits) {
    ads.load("LuckOut");
    // This ad has to be on screen before the dialog's delay ends, because that is what makes the
    // dialog's own show be refused.
    interstitials()->show("LuckOut", [] {});
    ASSERT_TRUE(interstitials()->isShowing());
    ASSERT_NE(open(), nullptr);
    seconds(0.35f);
    ads.close("LuckOut");
    // Closing the other ad runs that ad's callback only; a preload of "Before" would mean that the
    // refused request had been kept and run later.
    EXPECT_EQ(count(interstitialRequests("preload"), "Before"), 0u) << "the refused show never calls back";
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "LuckOut");
}

TEST_F(LyExitGameTest, ConfirmingEndsTheDirector) {
    LyExitGame* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Makes sure the end seen below comes from the button.
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    press(dialog, "btnExitGame");
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    EXPECT_EQ(dialog->getParent(), runningScene()) << "the game ends with the dialog on screen";
    EXPECT_EQ(playsOf("sound_game_targetTip_start.mp3"), 1u);
}

TEST_F(LyExitGameTest, TheModuleBusOpensANewDialog) {
    BIModuleBusImpl bus;
    // The dialog is not added to a scene, so the RefPtr keeps it alive during the check. A null
    // result would fail too, since the cast then yields null.
    engine::RefPtr<engine::Layer> dialog(bus.getLyExitGame());
    EXPECT_NE(dynamic_cast<LyExitGame*>(dialog.get()), nullptr);
}

TEST_F(LyExitGameTest, TheMemoryCheckShowsTheLiveCountsEveryFrame) {
    LyMemCheck* overlay = LyMemCheck::Layer();
    ASSERT_NE(overlay, nullptr);
    runningScene()->addChild(overlay);
    // The candy count is static and shared by all boards, so the label can read 0 only if no
    // earlier candy is left.
    ASSERT_EQ(GameCandy::_count, 0u) << "no board on screen";
    EXPECT_EQ(overlay->getLabel("lb_GameCandy")->getString(), "GameCandy:0");
    EXPECT_EQ(overlay->getLabel("lb_EfxCandyDie")->getString(), "EfxCandyDie:0");
    // Compared with the live count and not a fixed number, as other layers may exist besides the
    // overlay.
    EXPECT_EQ(overlay->getLabel("lb_QCoreLayer")->getString(), "QCoreLayer:" + std::to_string(QCoreLayer::_count));
    EXPECT_GE(QCoreLayer::_count, 1u) << "the overlay counts itself";
    QCoreLayer* another = QCoreLayer::create();
    runningScene()->addChild(another);
    // One frame is enough for the label to catch up with the new layer.
    frames(1);
    EXPECT_EQ(overlay->getLabel("lb_QCoreLayer")->getString(), "QCoreLayer:" + std::to_string(QCoreLayer::_count));
}

}  // namespace
