#pragma once
// Creates the lives widget for the layout class name "IG_MapHeart".
#include "engine/layout/LayerLoader.h"

class IG_MapHeartLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static IG_MapHeartLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
