#pragma once
// Creates a KestrowGameOverIconAdLayer for the layout class name "KestrowGameOverIconAdLayer".
#include "engine/layout/LayerLoader.h"

class KestrowGameOverIconAdLayerLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static KestrowGameOverIconAdLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
