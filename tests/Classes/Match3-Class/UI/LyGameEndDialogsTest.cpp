// The continue offer and the lose dialog as far as the level scene opens them.
#include <gtest/gtest.h>

#include "App-Class/AppLoading.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LySettings.h"
#include "Match3-Class/UI/lyGameContinue.h"
#include "SceneFixture.h"
#include "engine/core/EventDispatcher.h"

namespace {

class LyGameContinueTest : public game_test::SceneFixture {
protected:
    // Out of moves with a video ready: the lose controller makes the offer.
    lyGameContinue* offer(int moves) {
        loadLevel({{0, 10}}, moves);
        game_ = enterLevel();
        videos()->markReady("Video1", true);
        CtlGameLose::getInstance()->showGameLose(LOSE_TYPE_MOVE_LIMIT);
        lyGameContinue* dialog = childOf<lyGameContinue>();
        EXPECT_NE(dialog, nullptr) << "no continue offer";
        return dialog;
    }
    template <class T>
    T* childOf() const {
        for (engine::Node* child : game_->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
    // The lose dialog follows once the board has left.
    bool loseDialogFollows() {
        seconds(3);
        return childOf<LyGameLose>() != nullptr;
    }
    static void press(QCoreLayer* dialog, const char* name) {
        QCoreBtn* button = dialog->getCoreBtn(name);
        ASSERT_NE(button, nullptr) << name;
        button->clickCallback(button, 0);
    }
    void leaveLevel() {
        runningScene()->removeChild(game_);
        game_ = nullptr;
        frames(1);
        ad::AdUtils::destroyInstance();
    }
    static ad::AdUtilsVideo* videos() { return ad::AdUtils::shared()->video; }

    LyGame* game_ = nullptr;
};

TEST_F(LyGameContinueTest, AWatchedVideoGivesFiveMovesWhenFourOrFewerAreLeft) {
    const std::pair<int, int> cases[] = {{0, 5}, {4, 5}, {6, 6}};
    for (const auto& [left, after] : cases) {
        lyGameContinue* dialog = offer(left);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLoseType(), LOSE_TYPE_MOVE_LIMIT);
        press(dialog, "btnRetry");
        EXPECT_EQ(videos()->getShows(), (strings{"Video1"}));
        videos()->onVideoAdRewardGot(nullptr);
        EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), after) << left << " moves left";
        EXPECT_EQ(building::CtlSdkEvent::getInstance()->getResurgeByVideo(), 1);
        EXPECT_TRUE(game_->getSettings()->isCanTouch());
        EXPECT_EQ(dialog->getParent(), nullptr);
        videos()->onVideoAdClosed(nullptr);  // the close that follows every video
        EXPECT_FALSE(loseDialogFollows()) << "one outcome only";
        leaveLevel();
    }
}

TEST_F(LyGameContinueTest, GivingUpOrNoVideoHandsTheLossBack) {
    for (bool pressClose : {true, false}) {
        lyGameContinue* dialog = offer(0);
        ASSERT_NE(dialog, nullptr);
        videos()->markReady("Video1", false);  // spent meanwhile: the show reports no reward
        press(dialog, pressClose ? "btnClose" : "btnRetry");
        EXPECT_EQ(dialog->getParent(), nullptr) << pressClose;
        EXPECT_TRUE(loseDialogFollows()) << pressClose;
        EXPECT_EQ(childOf<lyGameContinue>(), nullptr) << "the offer is made once per level";
        EXPECT_EQ(CtlMoveLimit::getInstance()->getMoveLimit(), 0);
        leaveLevel();
    }
}

TEST_F(LyGameContinueTest, TheOfferTimesOutAfterItsIntroAndIgnoresTheBackKey) {
    lyGameContinue* dialog = offer(0);
    ASSERT_NE(dialog, nullptr);
    engine::Director::getInstance()->getEventDispatcher()->pressBackKey();
    seconds(dialog->iAnimTime("in") - 0.1f);
    EXPECT_EQ(dialog->getParent(), game_);
    const size_t before = building::CtlSdkEvent::getInstance()->getSentEvents().size();
    seconds(0.2f);
    // Gone at the end of that frame, and its report went out.
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents().size(), before + 1);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents().back(), "LevelEnd");
    EXPECT_TRUE(loseDialogFollows());
}

TEST_F(LyGameContinueTest, ARequestedVideoDisarmsTheTimeout) {
    lyGameContinue* dialog = offer(0);
    ASSERT_NE(dialog, nullptr);
    press(dialog, "btnRetry");
    seconds(dialog->iAnimTime("in") + 1);
    EXPECT_EQ(dialog->getParent(), game_) << "waiting for the video";
    EXPECT_EQ(childOf<LyGameLose>(), nullptr);
    videos()->onVideoAdClosed(nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(loseDialogFollows());
}

class LyGameLoseTest : public game_test::SceneFixture {};

TEST_F(LyGameLoseTest, EmptiesTheFreeBoostsAndPlaysItsIntroByTheHighestLevel) {
    for (int maxLevel : {6, 7}) {
        setMaxLevel(maxLevel);
        loadLevel({{0, 10}});
        LyGame* game = enterLevel();
        M3GVar::_boostCandyFreeArray.push_back({BOOST_TYPE_BOMB, CANDY_COLOR_NONE});
        engine::AnimationManager::clearPlayRecords();
        game->onGameLose(LOSE_TYPE_MOVE_LIMIT);
        EXPECT_TRUE(M3GVar::_boostCandyFreeArray.empty());
        EXPECT_EQ(timelinesOf("lyGameLose"), (strings{maxLevel < 7 ? "in_goal" : "in_egg"})) << maxLevel;
        runningScene()->removeChild(game);
        frames(1);
    }
}

TEST_F(LyGameLoseTest, RetryStartsOneLevelTransition) {
    loadLevel({{0, 10}});
    LyGame* game = enterLevel();
    game->setName("first");
    game->onGameLose(LOSE_TYPE_MOVE_LIMIT);
    LyGameLose* dialog = nullptr;
    for (engine::Node* child : game->getChildren())
        if (auto* lose = dynamic_cast<LyGameLose*>(child)) dialog = lose;
    ASSERT_NE(dialog, nullptr);
    dialog->onPlayClick(nullptr, 0);
    dialog->onPlayClick(nullptr, 0);
    auto* loading = dynamic_cast<AppLoading*>(runningScene()->getChildByTag(LyGame::kTransitionTag));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getResType(), RES_LOAD_TYPE_LEVEL);
    size_t transitions = 0;
    for (engine::Node* child : runningScene()->getChildren()) transitions += child->getTag() == LyGame::kTransitionTag;
    EXPECT_EQ(transitions, 1u);

    seconds(2);
    ASSERT_NE(M3GVar::_lyGame, nullptr);
    EXPECT_NE(M3GVar::_lyGame->getName(), "first") << "a new level scene";
    EXPECT_EQ(runningScene()->getChildByTag(LyGame::kLayerTag), M3GVar::_lyGame);
}

}  // namespace
