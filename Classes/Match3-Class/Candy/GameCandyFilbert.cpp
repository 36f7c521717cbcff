/*
 * Every animation runs on track 0, and the completion listener picks what follows: idles, hits and
 * landings lead to a random idle, a touch on the locked penguin leads back to its locked loop.
 * Collection is a separate path that takes the penguin out of its cell at once but keeps the cell
 * busy until the penguin's own timer empties it.
 */
#include "Match3-Class/Candy/GameCandyFilbert.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/base/RandomEngine.h"

namespace {

constexpr int kSoundInterval = 100;
constexpr int kRight = 4;

// Animations after which the penguin goes back to a random idle.
bool endsInIdle(const std::string& name) {
    return name == "idle1" || name == "idle2" || name == "idle3" || name == "hit" || name == "suo_zuo_luodi" ||
           name == "suo_you_luodi";
}

}  // namespace

GameCandyFilbert::GameCandyFilbert() {
    canMove_ = true;
    canDrop_ = true;
    slopeDrop_ = false;
}

void GameCandyFilbert::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                 bool uncounted) {
    // The look is drawn before the base receives the data word, because initUI names the skin
    // after data_: a draw of 2 selects skin "2".
    if (data == 0) data = ZelUtil::randomInt(1, 3);
    GameCandy::candyInit(cell, type, color, data, uncounted);
    if (!uncounted) CtlCandyFilbert::getInstance()->createFilbert(this);
}

void GameCandyFilbert::initUI() {
    spine_ = QCoreSpine::createWithBinaryFile("s_candy_11.skel", "s_candy_11.atlas", kSkeletonScale);
    if (spine_ == nullptr) return;
    addChild(spine_);
    spine_->setSkin(std::to_string(data_));
    spine_->setAnimation(0, "idle" + std::to_string(engine::RandomEngine::shared().uniformInt(1, 3)), true);
    // The listener also fires at the end of each round of a looping animation, so the looping
    // first idle gives way to a random one after one round.
    spine_->setCompleteListener([this](engine::SkeletonTrackEntry* entry) {
        if (entry->getTrackIndex() == 0) onAnimationComplete(entry->getAnimationName());
    });
}

void GameCandyFilbert::onAnimationComplete(const std::string& name) {
    if (endsInIdle(name)) {
        play("idle" + std::to_string(ZelUtil::randomInt(1, 3)), false);
    } else if (name == "suo_dian") {
        // The locked loop "suo" matches neither branch, so it runs on until another animation is
        // played.
        play("suo", true);
    }
}

void GameCandyFilbert::play(const std::string& name, bool loop) {
    // Without a skeleton this does nothing, so sounds, scoring and collection still work.
    if (spine_ != nullptr) spine_->setAnimation(0, name, loop);
}

void GameCandyFilbert::playRandomWow() {
    const int entry = engine::RandomEngine::shared().uniformInt(5, 10);
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_11_LIST.at(entry), kSoundInterval);
}

void GameCandyFilbert::playTouchAni() {
    play("hit", false);
    playRandomWow();
}

void GameCandyFilbert::playFailureMoveAni() { play("hit", false); }

bool GameCandyFilbert::canBeatByX() { return false; }

int32_t GameCandyFilbert::getMyBeatScore() { return 1000; }

// Hits only score (the base beat); the penguin stays where it is.
void GameCandyFilbert::beatSelf() {}

void GameCandyFilbert::collect() {
    dead();
    setVisible(false);
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setCandy(logicPos_, nullptr);
    // The cell has lost its penguin but is marked busy, so it does not count as empty until the
    // timer below runs.
    map->setState(logicPos_, GRID_STATE_BUSY);
    if (IG_TileMap* view = M3GVar::_IG_TileMap) {
        // The splash is timed on the board view and captures nothing of the penguin, so it does
        // not depend on the penguin staying in the scene.
        view->scheduleOnce(
            [](float) { CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_11_LIST.at(0), kSoundInterval); },
            kCollectSoundDelay, kCollectKey);
    }
    scheduleOnce(
        [this](float) {
            CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            // Removal comes last, since the line before still reads logicPos_.
            removeSelf();
        },
        kCollectDelay, kCollectKey);
}

void GameCandyFilbert::lockInit() { play("suo", true); }

void GameCandyFilbert::playLockTouchAni() {
    play("suo_dian", false);
    playRandomWow();
}

// Neither opening animation has a successor in the listener; the penguin returns to its idles only
// once jumpAniEnd plays a landing.
void GameCandyFilbert::jumpAniStart(int32_t dir) { play(dir == kRight ? "suo_you_kai" : "suo_zuo_kai", false); }

void GameCandyFilbert::jumpAniEnd(int32_t dir) { play(dir == kRight ? "suo_you_luodi" : "suo_zuo_luodi", false); }
