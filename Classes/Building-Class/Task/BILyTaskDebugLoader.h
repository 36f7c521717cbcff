#pragma once
// Creates a building::LyTaskDebug for the layout class name "LyTaskDebug".
#include "engine/layout/LayerLoader.h"

namespace building {

class LyTaskDebugLoader : public engine::LayerLoader {
public:
    static LyTaskDebugLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
