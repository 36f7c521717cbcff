#pragma once
// A layer filled with one colour over its content size (the win size unless set). Headless
// nothing is drawn: it keeps its colour, and its rectangle serves as a clipping stencil.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color, float width, float height);

    bool initWithColor(const Color4B& color, float width, float height);
    const Color4B& getFillColor() const { return fillColor_; }

    std::string getDescription() const override;

protected:
    LayerColor() = default;

private:
    Color4B fillColor_;
};

}  // namespace engine
