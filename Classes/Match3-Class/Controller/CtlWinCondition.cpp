/*
 * Counts the level's goals down and turns the last one met into the win sequence. Each collected
 * item is mapped to a goal kind, then to an index that serves both the level's goal list and
 * remaining_, so init() has to run after the level data is in place. The item that brings a goal
 * to zero triggers the check that sets gameWin_ and locks input. From there checkPopGameWinLy()
 * starts the bonus time, and the end of the banner or a skip leads to showGameWinLayer().
 */
#include "Match3-Class/Controller/CtlWinCondition.h"

#include <algorithm>
#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandy20.h"
#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/ColEfx/ColEfxFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr const char* kTag = "CtlWinCondition";
constexpr int32_t kHorseGoal = 25;
constexpr int kSoundGateMs = 100;
constexpr float kShowWinDelay = 0.3f;
constexpr float kRainbowFlyTime = 1.0f;
constexpr int32_t kHorseFinaleZ = 99;
constexpr int32_t kBannerZ = 1;

engine::Vec2 windowCentre() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(window.width * 0.5f, window.height * 0.5f);
}

}  // namespace

// Slot i of remaining_ belongs to goal i of the level list, so an index found in one is used in
// the other.
void CtlWinCondition::init() {
    remaining_.clear();
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        remaining_.push_back(goal.count);
    }
    animTimes_.assign(4, 0.0f);
    gameWin_ = false;
    winFlowStarted_ = false;
    // Both layers belong to the level scene, so the pointers are only forgotten here. A rainbow
    // layer has to be set after this call to be seen by the finale.
    rainbowWinEfx_ = nullptr;
    bonusLayer_ = nullptr;
}

// Goals are searched in level order and the first match wins, even when its remaining count is
// already zero.
int32_t CtlWinCondition::getConditionIndex(WIN_CANDY kind) const {
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].kind == kind) return static_cast<int32_t>(i);
    }
    return -1;
}

// Several piece types can share one goal: 2 and 3 both give 15, 17 and 18 both give 21. Types 20
// and 25 count only in a certain state, so the answer depends on when the piece is asked.
int32_t CtlWinCondition::getCandyConditionName(GameCandy* candy) const {
    switch (static_cast<int32_t>(candy->getType())) {
        case 1: {
            const int32_t color = candy->getColor();
            // Colours 1 to 6 become goals 0 to 5, so a type 1 piece of colour 3 gives 2; other
            // colours count for nothing.
            return color >= 1 && color <= 6 ? color - 1 : -1;
        }
        case 2: case 3: return 15;
        case 4: return 20;
        case 5: return 19;
        case 6: return 17;
        case 7: return 13;
        case 11: return 8;
        case 12: return 6;
        case 15: return 26;
        case 16: return 18;
        case 17: case 18: return 21;
        // The downcast relies on a piece of type 20 being a GameCandy20, as the one below does for
        // type 25.
        case 20: return static_cast<GameCandy20*>(candy)->getTurkey() && candy->getData() == 1 ? 23 : -1;
        case 25: return static_cast<GameCandy25*>(candy)->hasSeal() ? 14 : -1;
        case 29: return 31;
        case 30: return 27;
        default: return -1;
    }
}

// --- Counting items ------------------------------------------------------------------------------

int32_t CtlWinCondition::countDown(int32_t kind) {
    // getCandyConditionName() gives -1 for a piece that counts for nothing, and it has to stop
    // here before the cast to WIN_CANDY.
    if (kind < 0) return -1;
    const int32_t index = getConditionIndex(static_cast<WIN_CANDY>(kind));
    // A met goal takes no more items: with 1 remaining, the first call lowers it to 0 and returns
    // the index, the next returns -1.
    if (index < 0 || index >= static_cast<int32_t>(remaining_.size()) || remaining_[index] <= 0) return -1;
    --remaining_[index];
    return index;
}

// Only the number on screen changes here; without a level scene or counter cell the count in
// remaining_ still stands.
void CtlWinCondition::countOnCellAtOnce(int32_t index) const {
    if (!M3GVar::_lyGame) return;
    if (CellGoal* cell = M3GVar::_lyGame->getCellGoal(index)) cell->updateLbGoal(1);
}

// remaining_ drops at once even when the piece flies, so a goal can be met while its counter on
// screen still shows items missing.
bool CtlWinCondition::checkCandyCondition(GameCandy* candy, bool fly) {
    const int32_t kind = getCandyConditionName(candy);
    const int32_t index = countDown(kind);
    if (index < 0) return false;
    if (fly) {
        // The flight counts on the goal's counter when it lands.
        if (ColEfx* flight = ColEfxFactory::create(static_cast<WIN_CANDY>(kind))) flight->startFlyAnim(candy);
    } else {
        countOnCellAtOnce(index);
    }
    // countDown() returns an index only when it lowered the count, so zero is seen here just once
    // per goal, by the item that met it.
    if (remaining_[index] == 0) checkAllConditionDone();
    return true;
}

bool CtlWinCondition::checkTileCondition(TileObj* obj, WIN_CANDY kind) {
    const int32_t index = countDown(kind);
    if (index < 0) return false;
    // The item has already been counted, so the count stands even when the factory gives no
    // flight.
    if (ColEfx* flight = ColEfxFactory::create(kind)) flight->startFlyAnim(obj, kind);
    if (remaining_[index] == 0) checkAllConditionDone();
    return true;
}

bool CtlWinCondition::checkWinCandyCondition(WIN_CANDY kind) {
    const int32_t index = countDown(kind);
    if (index < 0) return false;
    countOnCellAtOnce(index);
    if (remaining_[index] == 0) checkAllConditionDone();
    return true;
}

// Sets the won state only; the bonus time waits for checkPopGameWinLy(). An empty goal list passes
// the loop and counts as met.
void CtlWinCondition::checkAllConditionDone() {
    for (int32_t count : remaining_) {
        if (count > 0) return;
    }
    gameWin_ = true;
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_WIN);
}

int32_t CtlWinCondition::getConditionNum() const {
    int32_t sum = 0;
    for (int32_t count : remaining_) {
        if (count > 0) sum += count;
    }
    return sum;
}

std::vector<WIN_CANDY> CtlWinCondition::getNeedColWinType() const {
    std::vector<WIN_CANDY> kinds;
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    // Bounded by both lists, so a difference in length is not read past. With 2, 0 and 5
    // remaining, the first and third kinds are returned.
    for (size_t i = 0; i < goals.size() && i < remaining_.size(); ++i) {
        if (remaining_[i] > 0) kinds.push_back(goals[i].kind);
    }
    return kinds;
}

engine::Vec2 CtlWinCondition::getGoalPosition(int32_t index) const {
    if (M3GVar::_lyGame == nullptr) return engine::Vec2(0, 0);
    CellGoal* goal = M3GVar::_lyGame->getCellGoal(index);
    if (!goal) return engine::Vec2(0, 0);
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // space.
    return goal->getParent() ? goal->getParent()->convertToWorldSpace(goal->getPosition()) : goal->getPosition();
}

// --- Win flow --------------------------------------------------------------------------------------

// Scheduling a pending key keeps its elapsed time, so the reset comes 3.5 s after the first
// settled check however often the board settles meanwhile.
void CtlWinCondition::scheduleFlightReset() const {
    IG_TileMap* board = M3GVar::_IG_TileMap;
    // Without a board there is no node to carry the timer, so the count is reset now and
    // checkPopGameWinLy(), which reads it next, is not held back.
    if (!board) {
        ColEfx::resetEfxCount();
        return;
    }
    board->scheduleOnce([](float) { ColEfx::resetEfxCount(); }, kFlightWait, kFlightResetKey);
}

bool CtlWinCondition::checkPopGameWinLy() {
    // In this mode the level is won whatever the goals still need.
    if (M3GVar::_skipGameMode) {
        gameWin_ = true;
    } else if (!gameWin_) {
        return winFlowStarted_;
    }
    // The flow starts once per level; later checks only report that it runs.
    if (winFlowStarted_) return true;
    scheduleFlightReset();
    // A flight that dies after the count was reset takes it below zero: that is no flight either.
    if (!gameWin_ || ColEfx::getEfxCount() > 0) return winFlowStarted_;

    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    const int32_t left = moves->getMoveLimit();
    // The share of moves left is taken before the bonus time uses them up. With 5 left and 20 used
    // the rate is 5 / 25 = 0.2; a total of 0 gives 0 instead of a division by zero.
    const int32_t total = left + moves->getUseMoveLimit();
    PlayerData::getInstance()->updateLast10MoveRates(total > 0 ? static_cast<float>(left) / total : 0.0f);
    CtlCandyIdel::getInstance()->stopTip();
    if (M3GVar::_lyGame) M3GVar::_lyGame->stopLoopAudio();
    // Set before the bonus time begins, so that another check returns at the guard above.
    winFlowStarted_ = true;
    playBonusTime();
    return winFlowStarted_;
}

void CtlWinCondition::playHorseFinale() const {
    // Used below without a null check: playBonusTime() has already returned when there is no level
    // scene.
    LyGame* game = M3GVar::_lyGame;
    if (QCoreSpine* finale = QCoreSpine::createWithBinaryFile("s_candy_23_jiesuan.skel", "s_candy_23_jiesuan.atlas", 1)) {
        finale->playSpineAnim("jiesuan", nullptr, false, false, 0, false);
        finale->setPosition(windowCentre());
        game->addChild(finale, kHorseFinaleZ);
    }
    if (rainbowWinEfx_) {
        rainbowWinEfx_->iPlayAnim("youwin2");
        if (engine::Node* rainbow = rainbowWinEfx_->getByName("nd_caihong")) {
            // MoveTo works in the space of the node's parent, so the window centre is converted
            // before the move.
            const engine::Vec2 centre =
                rainbow->getParent() ? rainbow->getParent()->convertToNodeSpace(windowCentre()) : windowCentre();
            rainbow->runAction(engine::MoveTo::create(kRainbowFlyTime, centre));
        }
    }
    CtlCandy23::getInstance()->horseOut();
}

void CtlWinCondition::playBonusTime() {
    LyGame* game = M3GVar::_lyGame;
    CtlAudioMgr* audio = CtlAudioMgr::getInstance();
    audio->fadeOutBackgroundMusic();
    if (!game) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "bonus time without a level scene");
        return;
    }

    const bool horse = isHorseLevel();
    const std::string banner = horse ? "efx_BonusTime_xiaoma" : "efx_BonusTime";
    const std::string bannerSound = horse ? AUDIO_CANDY_23_LIST.at(2) : "sound_ccb_bonus_time.mp3";
    if (horse) {
        playHorseFinale();
    } else {
        audio->playEffect("sound_game_win.mp3", kSoundGateMs);
        // The skip button is offered on levels without the horse goal only.
        game->showSkipBtn();
    }

    bonusLayer_ = layoutLayerOrEmpty(banner);
    if (!bonusLayer_) return;
    game->addChild(bonusLayer_);
    if (!horse) ParticleTool::playBonusTimeParticle(bonusLayer_->getByName("left"), bonusLayer_->getByName("right"));
    if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->doQuitAction();
    bonusLayer_->setLocalZOrder(kBannerZ);
    audio->playEffect(bannerSound, kSoundGateMs);
    bonusLayer_->iPlayAnim(
        "youwin",
        [this](float) {
            // After a skip the win popup has already been requested by skipBonusTime(), so the
            // banner's end must not ask for it again.
            if (!skip_) showGameWinLayer();
        },
        "youwin");

    // The points are added while the banner plays; the schedule is not started when no moves are
    // left.
    if (CtlMoveLimit::getInstance()->getMoveLimit() > 0 && M3GVar::_IG_TileMap) {
        M3GVar::_IG_TileMap->schedule([this](float) { addMoveScore(); }, 0.0f, kAddMoveScoreKey);
    }
}

// With 3 moves left, three calls add 1125 each, 3375 in all, and the fourth finds none and ends
// the schedule. After a skip has emptied the moves, the next call ends it the same way.
void CtlWinCondition::addMoveScore() {
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    if (moves->getMoveLimit() > 0) {
        CtlGameScore::getInstance()->addScore(kMoveScore);
        moves->reduceMoveNumScore();
        return;
    }
    if (M3GVar::_IG_TileMap) M3GVar::_IG_TileMap->unschedule(kAddMoveScoreKey);
}

void CtlWinCondition::skipBonusTime() {
    // Set first, because showGameWinLayer() and the banner's callback both choose their path by
    // it.
    skip_ = true;
    scheduleFlightReset();
    // The points have to be in before showGameWinLayer(), which reads the stars from the score.
    if (CtlMoveLimit::getInstance()->getMoveLimit() > 0) skipAddScore();
    showGameWinLayer();
}

void CtlWinCondition::skipAddScore() {
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    // Read once, since reduceMoveNumScore() changes the limit while the loop runs.
    const int32_t left = moves->getMoveLimit();
    for (int32_t i = 0; i < left; ++i) {
        // With 4 moves left this adds 0, 1125, 2250 and 3375, together 6750.
        CtlGameScore::getInstance()->addScore(i * kMoveScore);
        moves->reduceMoveNumScore();
    }
}

// Reached from the end of the banner animation or from a skip. A skip or a missing banner reports
// the win at once; otherwise it follows after kShowWinDelay.
void CtlWinCondition::showGameWinLayer() {
    LyGame* game = M3GVar::_lyGame;
    if (!game) return;
    game->removeSkipBtn();
    if (skip_) {
        game->onGameWin(CtlGameScore::getInstance()->getStar());
        if (bonusLayer_) {
            bonusLayer_->stopAllActions();
            bonusLayer_->setVisible(false);
        }
        return;
    }
    if (!bonusLayer_) {
        game->onGameWin(CtlGameScore::getInstance()->getStar());
        return;
    }
    // The callback keeps its own copy of the pointer, because init() may clear bonusLayer_ before
    // the delay is over.
    QCoreLayer* banner = bonusLayer_;
    banner->scheduleOnce(
        [banner](float) {
            // The level scene is looked up again, as it may have gone during the delay.
            if (M3GVar::_lyGame) M3GVar::_lyGame->onGameWin(CtlGameScore::getInstance()->getStar());
            banner->setVisible(false);
        },
        kShowWinDelay, kShowWinKey);
}
