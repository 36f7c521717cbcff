#pragma once
// Creates a KestrowMapIconAdLayer for the layout class name "KestrowMapIconAdLayer".
#include "engine/layout/LayerLoader.h"

class KestrowMapIconAdLayerLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static KestrowMapIconAdLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
