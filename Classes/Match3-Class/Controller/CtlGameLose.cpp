/*
 * Takes a lost level to its end. Both ways in, the move check and the failed reshuffle, go through
 * showGameLose, which either hands the loss to the level scene as a continue offer or sends the
 * board off and opens the popup afterwards. loseShown_ keeps repeated checks from starting the
 * flow again, and continueOffered_ limits the offer to one until init clears it.
 */
#include "Match3-Class/Controller/CtlGameLose.h"

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {

constexpr const char* kTag = "CtlGameLose";
// The analytics' end type of a lost level.
constexpr int32_t kLevelLost = 2;

}  // namespace

CtlGameLose* CtlGameLose::getInstance() {
    static CtlGameLose instance;
    return &instance;
}

void CtlGameLose::init() {
    loseShown_ = false;
    continueOffered_ = false;
}

bool CtlGameLose::checkPopGameLoseLy() {
    if (loseShown_) return true;
    if (CtlMoveLimit::getInstance()->getMoveLimit() > 0 || CtlWinCondition::getInstance()->isGameWin()) return false;
    showGameLose(LOSE_TYPE_MOVE_LIMIT);
    loseShown_ = true;
    return true;
}

void CtlGameLose::gameLoseByReroll() {
    showGameLose(LOSE_TYPE_REROLL);
    // Held in addition to the reroll key, which the reshuffle releases after this call returns.
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_LOSE_REROLL);
    loseShown_ = true;
}

void CtlGameLose::showGameLose(int32_t type) {
    building::CtlSdkEvent::getInstance()->setLvEndType(kLevelLost);
    LyGame* game = M3GVar::_lyGame;
    const bool outOfMoves = type == LOSE_TYPE_MOVE_LIMIT || type == LOSE_TYPE_MOVE_LIMIT_2;
    if (!game) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "level lost (type %d) without a level scene", type);
    } else if (outOfMoves && !continueOffered_ && ad::AdUtils::shared()->video->hasVideo(kVideoPage)) {
        game->onGameContinue(static_cast<LOSE_TYPE>(type));
    } else {
        PlayerData::getInstance()->updateLast10MoveRates(0);
        // The time the board needs to leave becomes the popup's delay; without a board it is 0.
        const float boardLeaves = M3GVar::_IG_TileMap ? M3GVar::_IG_TileMap->doQuitAction() : 0.0f;
        game->scheduleOnce(
            [type](float) {
                if (M3GVar::_lyGame) M3GVar::_lyGame->onGameLose(static_cast<LOSE_TYPE>(type));
            },
            boardLeaves, kLosePopupKey);
    }
    // Set on every path, so a loss that went straight to the popup uses up the offer too.
    continueOffered_ = true;
}
