/*
 * Stateless helpers that put a progress timer in a sprite's place, make sprites by name and check
 * the visibility of a node's ancestors.
 */
#include "Common/Utils/NodeUtil.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace common {

engine::ProgressTimer* NodeUtil::createProgressTimeFromSprite(engine::Sprite* sprite, const s_progress_args& args) {
    if (!sprite) {
        engine::Log::write(engine::LogLevel::Warning, "UIUtil", "createProgressTimeFromSprite: no sprite");
        return nullptr;
    }
    engine::ProgressTimer* timer = engine::ProgressTimer::create(sprite);
    if (!timer) return nullptr;
    // Any type other than 1 gives a radial timer.
    timer->setType(args.type == 1 ? engine::ProgressTimer::Type::BAR : engine::ProgressTimer::Type::RADIAL);
    timer->setMidpoint(engine::Vec2(args.midpointX, args.midpointY));
    timer->setBarChangeRate(engine::Vec2(args.barChangeRateX, args.barChangeRateY));
    timer->setReverseDirection(args.reverseDirection);
    timer->setScaleX(sprite->getScaleX());
    timer->setScaleY(sprite->getScaleY());
    timer->setPosition(sprite->getPosition());
    timer->setRotation(sprite->getRotation());
    // A sprite without a parent leaves the timer unattached, and the caller then has to add it to
    // a tree.
    if (engine::Node* parent = sprite->getParent()) parent->addChild(timer);
    // The sprite stays in its parent, so it is hidden to keep it from being drawn along with the
    // timer.
    sprite->setVisible(false);
    return timer;
}

engine::Sprite* NodeUtil::getSpriteU(const std::string& name) {
    // The cache is asked first, so a cached frame wins over a picture file of the same name.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    if (!engine::FileUtils::getInstance().isFileExist(name)) return nullptr;
    return engine::Sprite::create(name);
}

bool NodeUtil::hasVisibleParents(const engine::Node* node) {
    // Null counts as having no invisible ancestor, the same answer as for a node without a parent.
    if (!node) return true;
    for (const engine::Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) return false;
    }
    return true;
}

}  // namespace common
