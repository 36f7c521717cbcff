/*
 * Builds a layer with a fill colour and an explicit size. Both create functions end in
 * initWithColor, and a layer that fails there is deleted before it is ever autoreleased.
 */
#include "engine/scene/LayerColor.h"

#include <cstdio>
#include <new>

#include "engine/core/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    const Size window = Director::getInstance()->getWinSize();
    return create(Color4B(), window.width, window.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    fillColor_ = color;
    // This must follow Layer::init, which sets the win size and would otherwise overwrite the
    // requested one.
    setContentSize(Size(width, height));
    return true;
}

std::string LayerColor::getDescription() const {
    char text[96];
    std::snprintf(text, sizeof text, "<LayerColor | Tag = %d | colour %u,%u,%u,%u>", getTag(), fillColor_.r,
                  fillColor_.g, fillColor_.b, fillColor_.a);
    return text;
}

}  // namespace engine
