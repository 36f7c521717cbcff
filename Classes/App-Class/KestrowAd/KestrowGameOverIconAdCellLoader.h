#pragma once
// Creates a KestrowGameOverIconAdCell for the layout class name "KestrowGameOverIconAdCell".
#include "engine/layout/NodeLoader.h"

class KestrowGameOverIconAdCellLoader : public engine::NodeLoader {
public:
    // Autoreleased.
    static KestrowGameOverIconAdCellLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
