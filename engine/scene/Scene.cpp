/*
 * Makes the root node of a scene, sized to the director's window unless a size is given, with
 * creation failing if the base node's init fails.
 */
#include "engine/scene/Scene.h"

#include <cstdio>

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithSize(const Size& size) {
    auto* scene = new Scene();
    if (scene->initWithSize(size)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() { return initWithSize(Director::getInstance()->getWinSize()); }

bool Scene::initWithSize(const Size& size) {
    if (!Node::init()) return false;
    // Position then places the scene's origin, so the middle anchor set next does not shift the
    // content by half its size.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    return true;
}

std::string Scene::getDescription() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "<Scene | tag = %d>", getTag());
    return buffer;
}

}  // namespace engine
