#pragma once
// Creates a QCoreBtn for the layout class name "QCoreBtn".
#include "engine/layout/LayerLoader.h"

class QCoreBtnLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static QCoreBtnLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
