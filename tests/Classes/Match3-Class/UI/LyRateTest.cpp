// The rate prompt: its two answers, the lasting rated flag and the close callback.
#include <gtest/gtest.h>

#include "App-Class/AppPlatform.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/UI/LyPopupLevel.h"
#include "Match3-Class/UI/LyRate.h"
#include "SceneFixture.h"
#include "ScopedSettings.h"
#include "engine/core/EventDispatcher.h"
#include "platform/FakeJavaBackend.h"

namespace {

// Presses the rate prompt's buttons on the running scene and checks the outcome through the calls
// recorded by a fake Java backend, the player's rated flag, the prompt's parent and a count of
// close callbacks. The backend is shared by the whole process, so the two Java methods are
// registered before each test and forgotten after it. Whether an answer lasts is checked across
// restart().
class LyRateTest : public game_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        java().answer(storeRating());
        java().answer(mail());
        // Calls are counted from zero in each test; one left by an earlier test would break the
        // size checks.
        java().clearCalls();
    }
    void TearDown() override {
        java().forget(storeRating());
        java().forget(mail());
        java().clearCalls();
        SceneFixture::TearDown();
    }
    static platform::FakeJavaBackend& java() { return platform::FakeJavaBackend::shared(); }
    static platform::JavaMethod storeRating() {
        return {AppPlatform::kUtilsClassPath, "Java_showEvaluateDialog", "()V"};
    }
    static platform::JavaMethod mail() {
        return {AppPlatform::kUtilsClassPath, "Java_sendMail",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    }
    LyRate* open() {
        LyRate* prompt = LyRate::Layer();
        EXPECT_NE(prompt, nullptr);
        // The failure is already recorded; returning null lets the caller's ASSERT end the test
        // before the prompt is used.
        if (!prompt) return nullptr;
        runningScene()->addChild(prompt);
        prompt->registerCloseCallBack([this] { ++closes_; });
        return prompt;
    }
    static void press(LyRate* prompt, const char* name) {
        QCoreBtn* button = prompt->getCoreBtn(name);
        ASSERT_NE(button, nullptr) << name;
        button->setTouchEnable(false);  // as its click leaves it
        button->clickCallback(button, 0);
    }
    // An answer re-arms its button, for the other answer or a second try.
    static void answer(LyRate* prompt, const char* name) {
        // press() disarms the button first, so finding it touchable afterwards proves that the
        // handler re-armed it.
        press(prompt, name);
        EXPECT_TRUE(prompt->getCoreBtn(name)->isTouchEnable()) << name;
    }

    int closes_ = 0;
};

TEST_F(LyRateTest, RateThenCloseAsksForTheStoreDialogStoresTheFlagAndCallsBackOnce) {
    LyRate* prompt = open();
    ASSERT_NE(prompt, nullptr);
    answer(prompt, "btnOk");
    EXPECT_EQ(java().callsTo("Java_showEvaluateDialog").size(), 1u);
    EXPECT_TRUE(PlayerData::getInstance()->isRateGame());
    EXPECT_EQ(prompt->getParent(), runningScene()) << "an answer leaves the prompt open";
    // Uses press() and not answer(): this click takes the prompt off the scene, and a re-armed
    // button is not expected.
    press(prompt, "btnClose");
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(closes_, 1);
}

TEST_F(LyRateTest, NoComposesTheFeedbackMailAndEndsTheOfferForGood) {
    testsupport::ScopedSettings settings;
    // Set before the press, which passes this address as the first of the mail's three strings.
    settings.set("levelScene", "feedbackAddress", "care@example.org");
    LyRate* prompt = open();
    ASSERT_NE(prompt, nullptr);
    answer(prompt, "btnNo");
    const auto calls = java().callsTo("Java_sendMail");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 3u);
    EXPECT_EQ(calls[0].arguments[0].asText(), "care@example.org");
    EXPECT_EQ(calls[0].arguments[1].asText(), "feedback");
    EXPECT_EQ(calls[0].arguments[2].asText(), "");
    // Like the rating, this answer does not close the prompt, so the callback has not run.
    EXPECT_EQ(closes_, 0);

    // A later run: the tenth counted play press starts the level.
    runningScene()->removeAllChildren();
    frames(1);
    restart();
    loadLevel({{0, 10}});
    setMaxLevel(6);
    // The press makes it 10, which would prompt an unrated player. With the offer ended by
    // "btnNo", the transition must start instead.
    M3GVar::_rateCount = 9;
    LyPopupLevel* popup = LyPopupLevel::Layer();
    runningScene()->addChild(popup);
    popup->onPlayClick(nullptr, 0);
    EXPECT_EQ(childOf<LyRate>(runningScene()), nullptr);
    EXPECT_NE(runningScene()->getChildByTag(LyGame::kTransitionTag), nullptr);
}

TEST_F(LyRateTest, TheBackKeyClosesWithoutAnsweringAndTheSoundComesLate) {
    LyRate* prompt = open();
    ASSERT_NE(prompt, nullptr);
    // At 60 frames a second this is 45 frames, and the next step adds 3. The sound must start
    // within those three, between 0.75 and 0.8 s after opening.
    seconds(0.75f);
    EXPECT_EQ(playsOf("sound_lyRate.mp3"), 0u);
    seconds(0.05f);
    EXPECT_EQ(playsOf("sound_lyRate.mp3"), 1u);
    // Goes through the dispatcher, so it also checks that the open prompt listens for the key.
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    EXPECT_EQ(prompt->getParent(), nullptr);
    EXPECT_EQ(closes_, 1);
    frames(1);
    // Read after a restart, the flag shows that closing stored no answer.
    restart();
    EXPECT_FALSE(PlayerData::getInstance()->isRateGame());
}

}  // namespace
