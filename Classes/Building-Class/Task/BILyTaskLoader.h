#pragma once
// Creates a building::LyTask for the layout class name "LyTask".
#include "engine/layout/LayerLoader.h"

namespace building {

class LyTaskLoader : public engine::LayerLoader {
public:
    static LyTaskLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
