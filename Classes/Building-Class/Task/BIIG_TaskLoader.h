#pragma once
// Creates a building::IG_Task for the layout class name "IG_Task".
#include "engine/layout/LayerLoader.h"

namespace building {

class IG_TaskLoader : public engine::LayerLoader {
public:
    static IG_TaskLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
