/*
 * Drives a special candy's view through its named timelines and starts its clearing effect.
 * initUI() must run first: it builds the view and thaws it, which registers the completion
 * callback that keeps the piece looping. The shared flag idelStopped_ tells that callback which
 * loop comes next.
 */
#include "Match3-Class/Candy/GameCandySpecial.h"

#include <cmath>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/EfxCandyDieFactory.h"
#include "Match3-Class/UI/LayoutFallback.h"

namespace {

constexpr int32_t kMergeZStart = 1000;
constexpr int32_t kMergeZEnd = 1020;

}  // namespace

void GameCandySpecial::takeColouredTraits() {
    canMove_ = true;
    canDrop_ = true;
    hasColor_ = true;
    canMerge_ = true;
    normalKind_ = true;
    mergeType_ = 1;
    beatsTile_ = true;
}

std::string GameCandySpecial::colouredLayoutFile(int kind) const {
    // Kind 3 with colour 2 gives "Candy_Init_3_2.ccbi".
    return "Candy_Init_" + std::to_string(kind) + "_" + std::to_string(static_cast<int>(color_)) + ".ccbi";
}

void GameCandySpecial::initUI() {
    setCascadeOpacityEnabled(true);
    view_ = layoutLayerOrEmpty(layoutFile());
    // Without a layout view_ stays null, which is why the animation methods test it.
    if (view_ == nullptr) return;
    addChild(view_);
    setIceAni(false);
}

void GameCandySpecial::setIceAni(bool frozen) {
    if (view_ == nullptr) return;
    if (frozen) {
        view_->iPlayAnim("init_ice");
        // A callback left from the thawed state would replace the frozen look when "init_ice"
        // ends.
        view_->registerCompletedAniCallBack(nullptr);
        return;
    }
    view_->iPlayAnim("init");
    view_->registerCompletedAniCallBack([this](const std::string&) {
        // The flag is read at each completion, so a changed hint state shows once the running
        // timeline ends.
        if (idelStopped_) {
            view_->iPlayAnim("init");
        } else {
            view_->iPlayAnim("tishi");
            // The qualified call runs the base part only; the override would start "tishi" a
            // second time.
            GameCandy::playIdelAni();
        }
    });
}

void GameCandySpecial::playIdelAni() {
    GameCandy::playIdelAni();
    idelStopped_ = false;
    if (view_) view_->iPlayAnim("tishi");
}

void GameCandySpecial::rerollResetAniToInit() {
    if (view_) view_->iPlayAnim("init");
}

void GameCandySpecial::playBigBombJump() {
    if (view_) view_->iPlayAnim("tiao");
}

void GameCandySpecial::playMergeAni() {
    mergeZCounter_ = kMergeZStart;
    setLocalZOrder(kMergeZStart);
    const std::string key = mergeTimerKey();
    schedule(
        [this, key](float) {
            setLocalZOrder(mergeZCounter_);
            ++mergeZCounter_;
            // The tick that sets 1020 raises the counter to 1021 and ends the climb.
            if (mergeZCounter_ > kMergeZEnd) {
                unschedule(key);
                setLocalZOrder(savedZOrder_);
            }
        },
        1.0f / 60.0f, key);
    if (view_) view_->iPlayAnim("init copy");
}

bool GameCandySpecial::isQuietHit() const {
    switch (beatEfxType_) {
        case EFX_TYPE_BIG_BOMB: case EFX_TYPE_RAINBOW_RAINBOW:
            return true;
        case EFX_TYPE_BIG_CROSS_HOR:
            // The comparison is strict: from origin column 4, columns 2 to 6 are quiet and column
            // 1, at distance 3, is not.
            return std::fabs(beatEfxPos_.x - logicPos_.x) < 3;
        case EFX_TYPE_BIG_CROSS_VER:
            return std::fabs(beatEfxPos_.y - logicPos_.y) < 3;
        default:
            return false;
    }
}

EfxCandyDie* GameCandySpecial::startOwnEffect(EFX_TYPE type) {
    EfxCandyDie* effect = EfxCandyDieFactory::create(type);
    if (effect == nullptr) return nullptr;
    // The flags go in before start(), so they are in place when the effect begins.
    effect->setIgnoreChangeState(ignoreChangeState_);
    if (isQuietHit()) {
        effect->setIgnoreEfx();
        effect->setIgnorePlayMoveAction();
    }
    if (type == EFX_TYPE_BOMB && beatEfxType_ == EFX_TYPE_RAINBOW_BOMB) effect->setRainbowBomb(true);
    effect->setEfxLevel(efxLevel_);
    effect->start(logicPos_, color_);
    return effect;
}
