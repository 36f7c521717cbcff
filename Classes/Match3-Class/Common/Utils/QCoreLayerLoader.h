#pragma once
// Creates a QCoreLayer for the layout class name "QCoreLayer".
#include "engine/layout/LayerLoader.h"

class QCoreLayerLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static QCoreLayerLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
