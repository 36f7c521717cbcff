#include "Match3-Class/Controller/CtlCandyReroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "engine/base/Log.h"

namespace game_test {
namespace {

using engine::Vec2;

class CtlCandyRerollTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        CtlUserActRec::getInstance()->levelStart();  // level 1: the draws are recorded
    }

    static CtlCandyReroll* reroll() { return CtlCandyReroll::getInstance(); }
    static std::vector<int> recordedDraws() {
        const auto& items = CtlUserActRec::getInstance()->getRecord().reshuffles.items();
        return {items.begin() + 1, items.end()};
    }
    // Every cell's piece, by cell index.
    static std::map<int, GameCandy*> piecesByCell() {
        std::map<int, GameCandy*> pieces;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (GameCandy* piece = candy(x, y)) pieces[y * 9 + x] = piece;
            }
        }
        return pieces;
    }
    // Runs the frames until the end step has run, at most `limit`; the frames it took.
    int framesUntilEnd(int limit = 120) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (!view_->isScheduled(CtlCandyReroll::kEndKey)) return n;
        }
        return -1;
    }
};

TEST_F(CtlCandyRerollTest, TwoCandiesOfOneColourCannotMakeAMoveAndTheLevelIsLostAfterTheEnd) {
    engine::CapturingLog log;
    build({"1 k9", "k9 1"});
    startUpdate();
    frames(1);  // the settled board finds no move and reshuffles
    EXPECT_TRUE(reroll()->isFailed());
    EXPECT_EQ(reroll()->getAttempts(), CtlCandyReroll::kMaxAttempts);
    EXPECT_EQ(recordedDraws().size(), 40u);  // two picks per attempt
    CtlGameInput* input = CtlGameInput::getInstance();
    EXPECT_FALSE(input->canInput());

    ASSERT_GT(framesUntilEnd(), 0);
    ASSERT_TRUE(view_->isScheduled(CtlCandyReroll::kLoseKey));
    frames(35);  // 0.58 s
    EXPECT_FALSE(CtlGameLose::getInstance()->isPopGameLose());
    frames(2);  // past 0.6 s
    EXPECT_TRUE(CtlGameLose::getInstance()->isPopGameLose());
    EXPECT_TRUE(log.contains("level lost (type 3)"));  // no level scene here to open the popup
    const std::vector<std::string>& keys = input->getKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), INPUT_CONTROL_GAME_LOSE_REROLL), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), INPUT_CONTROL_REROLL), keys.end());
}

TEST_F(CtlCandyRerollTest, ANewBoardForgetsTheLastReshuffle) {
    build({"1 k9", "k9 1"});
    startUpdate();
    frames(1);
    ASSERT_TRUE(reroll()->isFailed());
    ASSERT_FALSE(reroll()->getItems().empty());

    build({"1 2", "2 1"});  // the previous board and its pieces are gone
    EXPECT_TRUE(reroll()->getItems().empty());
    EXPECT_FALSE(reroll()->isFailed());
    EXPECT_EQ(reroll()->getAttempts(), 0);
}

TEST_F(CtlCandyRerollTest, NoPieceToDealFailsTooButAWonLevelIsNotLost) {
    json11::Json::object level = board_text::level({"k9 k9"});
    level["winCondition"] = json11::Json::array{json11::Json::array{0, 1}};
    buildLevel(level);
    reroll()->startReroll();
    EXPECT_TRUE(reroll()->isFailed());
    EXPECT_TRUE(reroll()->getItems().empty());
    EXPECT_TRUE(recordedDraws().empty());

    // The last goal is met before the end step.
    CtlWinCondition::getInstance()->checkWinCandyCondition(WIN_CANDY_COLOR_1);
    CtlWinCondition::getInstance()->checkAllConditionDone();
    ASSERT_TRUE(CtlWinCondition::getInstance()->isGameWin());
    ASSERT_GT(framesUntilEnd(), 0);
    EXPECT_FALSE(view_->isScheduled(CtlCandyReroll::kLoseKey));
    const std::vector<std::string>& keys = CtlGameInput::getInstance()->getKeys();
    EXPECT_EQ(std::find(keys.begin(), keys.end(), INPUT_CONTROL_REROLL), keys.end());
    frames(60);
    EXPECT_FALSE(CtlGameLose::getInstance()->isPopGameLose());
}

TEST_F(CtlCandyRerollTest, BlockersAndLockedPiecesKeepTheirCellsAndTheDealIsDoneOnReturn) {
    build({"1 2 3 4", "k9 2L 1 3", "4 k2/1 2 1", "3 4 k9 2"});
    const std::map<int, GameCandy*> before = piecesByCell();
    GameCandy* locked = candy(1, 1);
    GameCandy* blockerA = candy(0, 1);
    GameCandy* blockerB = candy(2, 3);
    const size_t layerChildren = view_->getLyCandy()->getChildrenCount();

    reroll()->startReroll();
    ASSERT_FALSE(reroll()->isFailed());
    EXPECT_EQ(reroll()->getItems().size(), before.size() - 3);

    // The board already holds the new arrangement: the same pieces, each in one cell at that
    // cell's point, and a move to make.
    EXPECT_EQ(candy(1, 1), locked);
    EXPECT_EQ(candy(0, 1), blockerA);
    EXPECT_EQ(candy(2, 3), blockerB);
    const std::map<int, GameCandy*> after = piecesByCell();
    std::set<GameCandy*> was, is;
    for (const auto& [cell, piece] : before) was.insert(piece);
    for (const auto& [cell, piece] : after) {
        is.insert(piece);
        EXPECT_EQ(piece->getLogicPos(), pos(cell % 9, cell / 9));
        EXPECT_EQ(piece->getPosition(), map()->getGridPosition(pos(cell % 9, cell / 9)));
    }
    EXPECT_EQ(is, was);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(CtlCandyIdel::getInstance()->checkHaveEffectiveCandyExchange());
    for (GameCandy* piece : reroll()->getItems()) EXPECT_FALSE(piece->isVisible());
    EXPECT_TRUE(locked->isVisible());
    EXPECT_GT(view_->getLyCandy()->getChildrenCount(), layerChildren);  // the ghosts

    // The end step releases the board while the last ghosts may still fly (a ghost lasts its
    // start delay, at most 0.5 s of travel and 0.2 s; the end comes 0.5 s after the largest delay).
    ASSERT_GT(framesUntilEnd(), 0);
    const std::vector<std::string>& keys = CtlGameInput::getInstance()->getKeys();
    EXPECT_EQ(std::find(keys.begin(), keys.end(), INPUT_CONTROL_REROLL), keys.end());
    frames(45);
    for (GameCandy* piece : reroll()->getItems()) EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(view_->getLyCandy()->getChildrenCount(), layerChildren);
}

// A crowded two-colour board forces pieces onto cells where they complete a match, so pieces are
// traded with cells already dealt; a trade must never leave one piece in two cells.
TEST_F(CtlCandyRerollTest, ForcedPlacementsNeverPutOnePieceInTwoCells) {
    const std::vector<std::string> rows = {"1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1"};
    for (unsigned seed = 1; seed <= 25; ++seed) {
        build(rows);
        std::srand(seed);
        reroll()->startReroll();
        std::set<GameCandy*> seen;
        for (const auto& [cell, piece] : piecesByCell()) {
            EXPECT_TRUE(seen.insert(piece).second) << "seed " << seed << ": a piece in two cells";
            EXPECT_EQ(piece->getLogicPos(), pos(cell % 9, cell / 9)) << "seed " << seed;
        }
        EXPECT_EQ(seen.size(), 25u) << "seed " << seed;
        std::set<GameCandy*> items(reroll()->getItems().begin(), reroll()->getItems().end());
        EXPECT_EQ(seen, items) << "seed " << seed;
    }
}

TEST_F(CtlCandyRerollTest, EveryDealDrawIsRecordedInOrderAndAnimationDrawsAreNot) {
    build({"1 2 1 3", "2 3 4 1", "k9 1 2 k9"});
    const int n = 10;
    std::srand(4242);
    reroll()->startReroll();
    ASSERT_EQ(static_cast<int>(reroll()->getItems().size()), n);
    const int attempts = reroll()->getAttempts();

    // The same seed gives the same picks: each attempt draws from n, n - 1, ..., 1 free cells.
    std::srand(4242);
    std::vector<int> expected;
    for (int a = 0; a < attempts; ++a) {
        for (int left = n; left >= 1; --left) expected.push_back(ZelUtil::randomInt(0, left - 1));
    }
    EXPECT_EQ(recordedDraws(), expected);
}

}  // namespace
}  // namespace game_test
