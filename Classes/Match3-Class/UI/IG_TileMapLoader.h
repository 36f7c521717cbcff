#pragma once
// Creates the board view for the layout class name "IG_TileMap".
#include "engine/layout/LayerLoader.h"

class IG_TileMapLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static IG_TileMapLoader* create();

protected:
    // Null when the board view cannot be initialised.
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
