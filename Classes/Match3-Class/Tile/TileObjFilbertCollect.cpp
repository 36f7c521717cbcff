/*
 * Animates the filbert exit: "in" when it is placed, "jump" when a drop event names its cell.
 * Listening starts in the constructor, so an event may arrive before objInit has made the spine;
 * the handler's null check covers that.
 */
#include "Match3-Class/Tile/TileObjFilbertCollect.h"

#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

TileObjFilbertCollect::TileObjFilbertCollect() {
    listener_ = engine::EventListenerCustom::create(EVENT_CANDY11_DROP,
                                                    [this](engine::EventCustom* event) { onFilbertDrop(event); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), 1);
}

TileObjFilbertCollect::~TileObjFilbertCollect() {
    // A fixed-priority listener is not tied to a node's life, and its lambda holds a raw this;
    // left registered, it would call into a destroyed exit.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

void TileObjFilbertCollect::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_FILBERT_COLLECT;
    placeInStaticLayer();
    spine_ = QCoreSpine::createWithBinaryFile("s_candy_11_t.skel", "s_candy_11.atlas", 1.0f);
    if (spine_ == nullptr) return;
    addChild(spine_);
    spine_->setAnimation(0, "in", false);
}

void TileObjFilbertCollect::onFilbertDrop(engine::EventCustom* event) {
    if (spine_ == nullptr || event->getUserData() == nullptr) return;
    if (*static_cast<const engine::Vec2*>(event->getUserData()) == logicPos_) spine_->setAnimation(0, "jump", false);
}
