/*
 * Tries the layout file first; failing that, it builds a bare layer and registers an animation
 * manager without timelines under it, so callers can play and time animations as usual.
 */
#include "Match3-Class/UI/LayoutFallback.h"

#include <memory>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/layout/AnimationManager.h"

QCoreLayer* layoutLayerOrEmpty(const std::string& file) {
    if (QCoreLayer* layer = QCoreLayer::Layer(file)) return layer;
    QCoreLayer* empty = QCoreLayer::create();
    if (!empty) return nullptr;
    auto managers = std::make_shared<engine::AnimationManagerMap>();
    (*managers)[empty] = engine::AnimationManager::create(nullptr, file, empty, {});
    empty->setAnimManager(managers);
    empty->setLayoutName(file);
    return empty;
}
