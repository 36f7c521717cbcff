/*
 * Keeps two counts of the moves left, one lowered when a swap starts and one when it settles, and
 * ties the player's input to the first. init sets both from the level data, and swaps then change
 * them through changeFakeMoveNum and reduceMoveNum. After a continue, addMoveLimit sets both again
 * and leaves the counter refresh and the unlocking to the end of an animation.
 */
#include "Match3-Class/Controller/CtlMoveLimit.h"

#include "App-Class/AppBgResourceMgr.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kTag = "CtlMoveLimit";
constexpr int32_t kContinueMoves = 5;
constexpr float kFlyTime = 0.35f;
constexpr float kFlyEaseRate = 2.0f;
// The circle lands a little up and right of the counter's origin.
const engine::Vec2 kFlyTargetOffset(20, 20);

// Ids above 1600 replay earlier levels with fewer moves.
int32_t replayMovePenalty(int32_t lvId) {
    // Id 1601 loses 1 move, 3200 to 6399 lose 2, and 6400 and above lose 3.
    if (lvId <= 1600) return 0;
    const int32_t q = lvId / 1600;
    if (q == 1) return 1;
    if (q <= 3) return 2;
    return 3;
}

}  // namespace

CtlMoveLimit* CtlMoveLimit::getInstance() {
    static CtlMoveLimit instance;
    return &instance;
}

void CtlMoveLimit::init() {
    moveLimit_ = CtlLevelData::getInstance()->getMoveLimit() - replayMovePenalty(M3GVar::_lvId);
    unreservedMoves_ = moveLimit_;
    usedMoves_ = 0;
    startTime_ = engine::Clock::wallSeconds();
}

int64_t CtlMoveLimit::getPlayTime() const { return engine::Clock::wallSeconds() - startTime_; }

void CtlMoveLimit::refreshMoveCounter() {
    if (M3GVar::_lyGame) M3GVar::_lyGame->updateMove();
}

void CtlMoveLimit::reduceMoveNum() {
    --moveLimit_;
    ++usedMoves_;
    refreshMoveCounter();
    // Runs after the decrement, so the listener gets the moves left once this swap is paid for.
    AppBgResourceMgr::getInstance()->onRoundOver(moveLimit_, CtlWinCondition::getInstance()->getConditionNum());
}

void CtlMoveLimit::changeFakeMoveNum(int32_t delta) {
    unreservedMoves_ += delta;
    // With one unreserved move, a delta of -1 gives 0 and locks input; a later +1 gives 1 and
    // opens it again.
    CtlGameInput::getInstance()->enableInput(unreservedMoves_ > 0, INPUT_CONTROL_GAME_LOSE_MOVELIMIT);
}

// The continue is only offered once the moves have run out, so the moves are set, not added.
void CtlMoveLimit::addMoveLimit() {
    LyGame* game = M3GVar::_lyGame;
    QCoreLayer* effect = game ? layoutLayerOrEmpty("efx_addMoveLimit_1") : nullptr;
    if (!effect) {
        // With no animation there is no callback to finish the job, so the counts, the counter and
        // the input are all settled here.
        engine::Log::write(engine::LogLevel::Warning, kTag, "no level scene for the extra moves; input opens at once");
        unreservedMoves_ = kContinueMoves;
        moveLimit_ = kContinueMoves;
        refreshMoveCounter();
        CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_LOSE_MOVELIMIT);
        return;
    }
    game->addChild(effect);
    QCoreLayer* circle = effect->getCoreLayer("circle");
    if (!circle) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "\"efx_addMoveLimit_1\" has no layer \"circle\"; the layer flies");
        circle = effect;
    }
    // MoveTo works in the coordinates of the moved node's parent, so the target is converted into
    // that space. When the whole layer flies, that parent is the game scene it was just added to.
    engine::Node* circleParent = circle->getParent() ? circle->getParent() : effect;
    const engine::Vec2 target = circleParent->convertToNodeSpace(game->getLimitPos()) + kFlyTargetOffset;
    CtlAudioMgr::getInstance()->playEffect("sound_lyContinue_on_retry.mp3", 100);
    // The flight starts once "in" has played. The effect is removed last because the circle
    // running this sequence is the effect itself or a layer of it.
    circle->iPlayAnim(
        "in",
        [circle, effect, target](float) {
            circle->iPlayAnim("out");
            circle->runAction(engine::Sequence::create(
                engine::EaseIn::create(engine::MoveTo::create(kFlyTime, target), kFlyEaseRate),
                engine::CallFunc::create([effect] {
                    refreshMoveCounter();
                    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_LOSE_MOVELIMIT);
                    effect->removeFromParent();
                })));
        },
        kAddMovesKey);
    // The counts change now, while the shown counter and the input wait for the circle to land.
    // usedMoves_ stays as it is, so moves spent before the continue still count.
    unreservedMoves_ = kContinueMoves;
    moveLimit_ = kContinueMoves;
}
