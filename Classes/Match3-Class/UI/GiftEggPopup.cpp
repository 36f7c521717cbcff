/*
 * Runs the shared part of two popups: the layout reader fills the members, bindButtons wires the
 * buttons, and playIntro starts the timelines and hands the egg a callback. When the egg has
 * opened, that callback leads to showShouZhi, which brings back what the intro had hidden. Members
 * the layout does not supply stay null, hence the checks before each use.
 */
#include "Match3-Class/UI/GiftEggPopup.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/UI/IG_BoostGiftEgg.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Label.h"

namespace {
constexpr int kSoundGateMs = 100;
constexpr float kHandDelay = 0.3f;
constexpr float kHandGrowTime = 0.4f;
}  // namespace

bool GiftEggPopup::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("lbLevel", lbLevel_) || BIND_LAYOUT_MEMBER("btnX", btnX_) ||
           BIND_LAYOUT_MEMBER("nd_play", ndPlay_) || BIND_LAYOUT_MEMBER("btnPlay", btnPlay_) ||
           BIND_LAYOUT_MEMBER("nd_shouzhi", ndShouzhi_) || BIND_LAYOUT_MEMBER("shouzi", shouzi_) ||
           BIND_LAYOUT_MEMBER("nd_mormal", ndMormal_) || BIND_LAYOUT_MEMBER("nd_level", ndLevel_) ||
           BIND_LAYOUT_MEMBER("egg", egg_) || BIND_LAYOUT_MEMBER("igPopupLevel", igPopupLevel_));
    return true;
}

// Reports from other nodes and repeated reports from the root give false, so a subclass can hang
// its one-time setup on the result.
bool GiftEggPopup::takeLayoutLoaded(engine::Node* node) {
    if (node != this || layoutLoaded_) return false;
    layoutLoaded_ = true;
    return true;
}

void GiftEggPopup::bindButtons() {
    if (btnX_) btnX_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onCloseClick(button, tag); };
    if (btnPlay_) {
        btnPlay_->ingroPlayEffect();
        btnPlay_->clickCallback = [this](QCoreBtn* button, int32_t tag) { onPlayClick(button, tag); };
    }
    setKeyboardEnabled(true);
    // Has to happen before the egg can open: the egg adds only while the list holds fewer than two
    // entries, so leftovers would take the place of its new boosts.
    M3GVar::_boostCandyFreeArray.clear();
}

void GiftEggPopup::playIntro(const std::string& suffix) {
    if (lbLevel_) lbLevel_->setString(std::to_string(M3GVar::_lvId));
    // The highest unlocked level decides, not the level on the label. At 6 nothing is hidden here,
    // at 7 the hand and the play area are, and at 8 only the hand.
    const int32_t maxLevel = PlayerData::getInstance()->getMaxLevel();
    if (maxLevel >= kEggLevel) {
        iPlayAnim("in_egg" + suffix);
        if (ndShouzhi_) ndShouzhi_->setVisible(false);
        if (maxLevel == kEggLevel && ndPlay_) ndPlay_->setVisible(false);
    } else {
        iPlayAnim("in_goal" + suffix);
    }
    CtlAudioMgr::getInstance()->playEffect("sound_game_buttonclick.mp3", kSoundGateMs);
    if (!egg_) return;
    egg_->playLayoutAni();
    egg_->setCallBack([this] { showShouZhi(); });
}

void GiftEggPopup::showShouZhi() {
    if (PlayerData::getInstance()->getMaxLevel() == kEggLevel) {
        if (ndPlay_) ndPlay_->setVisible(true);
        if (btnPlay_) btnPlay_->iPlayAnim("in");
    }
    if (!ndShouzhi_) return;
    ndShouzhi_->setVisible(true);
    ndShouzhi_->setScale(0);
    QCoreLayer* hand = shouzi_;
    // The hand starts from scale 0, waits 0.3 s, then grows for 0.4 s while its own timeline
    // plays, so it is at full size after 0.7 s.
    ndShouzhi_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHandDelay),
        engine::Spawn::create(engine::ScaleTo::create(kHandGrowTime, 1.0f), engine::CallFunc::create([hand] {
                                  if (hand) hand->iPlayAnim("Default Timeline");
                              }))));
}
