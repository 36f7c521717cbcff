#pragma once
// Creates the boost gift egg for the layout class name "IG_BoostGiftEgg".
#include "engine/layout/LayerLoader.h"

class IG_BoostGiftEggLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static IG_BoostGiftEggLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
