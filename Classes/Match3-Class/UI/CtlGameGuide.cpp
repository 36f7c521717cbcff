/*
 * Drives the guide pages from one shared state: the chosen guide and the index of the next page.
 * init picks the guide and must run before showGuideLayout, which steps the index and is called
 * again by the button of the page it has just shown. A level without a guide goes straight to the
 * end callback, so the caller needs no separate branch for it.
 */
#include "Match3-Class/UI/CtlGameGuide.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSoundGateMs = 100;
constexpr float kGuideSoundDelay = 2.6f;
constexpr const char* kCandy24Page = "guide_candy24";
constexpr float kCandy24Scale = 1.2f;
constexpr float kFirstShot = 2.4f;
// Counted from the shot in the first round, but from the start of the round in the loop, where the
// shot itself comes at 0.1 s.
constexpr float kBackToIdle = 2.0f;
constexpr float kShotInLoop = 0.1f;

void playOn(QCoreSpine* spine, const char* animation) {
    if (spine) spine->setAnimation(0, animation, false);
}

}  // namespace

CtlGameGuide* CtlGameGuide::getInstance() {
    static CtlGameGuide instance;
    return &instance;
}

const s_guide_lv_infos* CtlGameGuide::findGuide(int32_t level) {
    if (M3GVar::_captureScreen) return nullptr;
    // Points into GAME_GUIDE_INFO rather than to a copy, so the result stays usable as long as the
    // table does.
    const s_guide_lv_infos* found = nullptr;
    for (const s_guide_lv_infos& guide : GAME_GUIDE_INFO)
        if (guide.lvId == level) found = &guide;
    return found;
}

void CtlGameGuide::init() {
    guide_ = findGuide(M3GVar::_lvId);
    if (!guide_) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    pageIndex_ = 0;
}

void CtlGameGuide::showGuideLayout() {
    if (!guide_ || pageIndex_ >= static_cast<int32_t>(guide_->layouts.size())) {
        exit();
        return;
    }
    // The index moves on before the page is built. The retry below therefore takes the next entry,
    // and the recursion ends after the last one even when no page can be shown.
    const s_guide_layout& layout = guide_->layouts[static_cast<size_t>(pageIndex_++)];
    LyGame* game = M3GVar::_lyGame;
    QCoreLayer* page = game ? QCoreLayer::Layer(layout.layout) : nullptr;
    if (!page) {
        engine::Log::format(engine::LogLevel::Error, "Guide", "guide page \"%s\" cannot be shown; it is skipped",
                            layout.layout.c_str());
        showGuideLayout();
        return;
    }
    game->addChild(page);
    // Scheduled on the level scene, not on the page, so moving on before 2.6 s does not take the
    // timer away with the page.
    game->scheduleOnce([](float) { CtlAudioMgr::getInstance()->playEffect("sound_game_targetTip_end.mp3", kSoundGateMs); },
                       kGuideSoundDelay, "gudie_old_man_down");
    if (layout.layout == kCandy24Page) CheckCandy24Guide(page);
    if (QCoreBtn* next = page->getCoreBtn("callbackBtn")) {
        // The next page is added before this one goes. Removal comes last because it can destroy
        // the page, its button and this very callback.
        next->clickCallback = [this, page](QCoreBtn*, int32_t) {
            showGuideLayout();
            page->removeFromParent();
        };
    }
}

void CtlGameGuide::exit() {
    if (!callback_) return;
    callback_();
    callback_ = nullptr;
}

void CtlGameGuide::CheckCandy24Guide(QCoreLayer* page) {
    QCoreLayer* guide24 = page ? page->getCoreLayer("guide24") : nullptr;
    engine::Node* holder = guide24 ? guide24->getByName("candy24") : nullptr;
    if (!holder) return;
    QCoreSpine* spine = QCoreSpine::createWithBinaryFile("s_candy_23.skel", "s_candy_23.atlas", 1);
    if (!spine) return;
    spine->setScale(kCandy24Scale);
    holder->addChild(spine);
    playOn(spine, "you1");
    // First round: "youpao" at 2.4 s, then "you1" again at 2.4 + 2.0 = 4.4 s.
    page->scheduleOnce([spine](float) { playOn(spine, "youpao"); }, kFirstShot, "guide_candy24_playAni");
    page->scheduleOnce([spine](float) { playOn(spine, "you1"); }, kFirstShot + kBackToIdle, "guide_candy24_playAni2");
    // Each later round lasts as long as the "in" timeline of guide24 and sets two one-shot timers,
    // at 0.1 s and 2.0 s after its start.
    page->schedule(
        [page, spine](float) {
            page->scheduleOnce([spine](float) { playOn(spine, "youpao"); }, kShotInLoop, "guide_candy24_playAni3");
            page->scheduleOnce([spine](float) { playOn(spine, "you1"); }, kBackToIdle, "guide_candy24_playAni4");
        },
        guide24->iAnimTime("in"), "guide_candy24_playAni1");
}
