#pragma once
// Creates a building::LyMap for the layout class name "LyMap".
#include "engine/layout/LayerLoader.h"

namespace building {

class LyMapLoader : public engine::LayerLoader {
public:
    static LyMapLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
