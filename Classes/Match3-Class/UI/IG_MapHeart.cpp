/*
 * Shows the player's lives and the refill countdown on the map, driven by two custom events. A
 * life change makes it read the count afresh from PlayerData, while the countdown text arrives
 * ready-made with its event. The listeners live exactly as long as the widget, from constructor to
 * destructor.
 */
#include "Match3-Class/UI/IG_MapHeart.h"

#include <new>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/UI/IG_MapHeartLoader.h"
#include "Match3-Class/UI/TypedMember.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr int kListenerPriority = 1;
}

IG_MapHeart* IG_MapHeart::create() {
    auto* widget = new (std::nothrow) IG_MapHeart();
    if (widget && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

IG_MapHeart* IG_MapHeart::Layer() {
    engine::NodeLoaderLibrary* library = createLoaderLibrary();
    // The loader must be in the library before the layout is read, since it is what creates the
    // root as this class.
    library->registerNodeLoader("IG_MapHeart", IG_MapHeartLoader::create());
    return readLayer<IG_MapHeart>("IG_MapHeart", library, true);
}

// Listening starts before the layout has bound any label, so an event can arrive while the members
// are still null; the update methods check for that. Neither this constructor nor init fills in
// the values.
IG_MapHeart::IG_MapHeart() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    lifeListener_ = engine::EventListenerCustom::create(EVENT_LIFE_CHANGE, [this](engine::EventCustom*) { updateLb(); });
    countdownListener_ = engine::EventListenerCustom::create(EVENT_LIFE_CD_UPDATE, [this](engine::EventCustom* event) {
        // The sender must pass a pointer to a std::string, because the cast is unchecked; an event
        // without data is ignored.
        if (const auto* text = static_cast<const std::string*>(event->getUserData())) updateLifeCD(*text);
    });
    dispatcher->addEventListenerWithFixedPriority(lifeListener_.get(), kListenerPriority);
    dispatcher->addEventListenerWithFixedPriority(countdownListener_.get(), kListenerPriority);
}

// Both callbacks hold a raw pointer to this widget, so they have to be removed before it is gone.
IG_MapHeart::~IG_MapHeart() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListener(lifeListener_.get());
    dispatcher->removeEventListener(countdownListener_.get());
}

bool IG_MapHeart::init() { return QCoreLayer::init(); }

bool IG_MapHeart::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    if (memberName == "lbLife") {
        BIND_TYPED_MEMBER(lbLife_, node, memberName);
    } else if (memberName == "lbLifeCD") {
        BIND_TYPED_MEMBER(lbLifeCD_, node, memberName);
    } else if (memberName == "sp_lbBg") {
        BIND_TYPED_MEMBER(spLbBg_, node, memberName);
    } else if (memberName == "btnLifeShop") {
        BIND_TYPED_MEMBER(btnLifeShop_, node, memberName);
    } else if (memberName == "imgPlus") {
        BIND_TYPED_MEMBER(imgPlus_, node, memberName);
    }
    return true;
}

void IG_MapHeart::updateLb() {
    updateLife();
    setLifePlusVisible();
}

void IG_MapHeart::updateLife() {
    if (lbLife_) lbLife_->setString(std::to_string(PlayerData::getInstance()->getLife()));
}

void IG_MapHeart::setLifePlusVisible() {
    // The countdown, its background and the plus sign appear and vanish together: all visible from
    // one life below kMaxLife, all hidden at kMaxLife or above.
    const bool missingLives = PlayerData::getInstance()->getLife() < PlayerData::kMaxLife;
    if (lbLifeCD_) lbLifeCD_->setVisible(missingLives);
    if (spLbBg_) spLbBg_->setVisible(missingLives);
    if (imgPlus_) imgPlus_->setVisible(missingLives);
}

// Writes the text even while the label is hidden; visibility is decided by setLifePlusVisible
// alone.
void IG_MapHeart::updateLifeCD(const std::string& text) {
    if (lbLifeCD_) lbLifeCD_->setString(text);
}

void IG_MapHeart::setBtnEnable(bool enabled) {
    if (btnLifeShop_) btnLifeShop_->setEnabled(enabled);
}

void IG_MapHeart::onLifeShop() {
    // With full lives a tap stays silent.
    if (PlayerData::getInstance()->getLife() < PlayerData::kMaxLife)
        CtlAudioMgr::getInstance()->playEffect("sound_window_play.mp3", 100);
}
