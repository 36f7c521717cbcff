#pragma once
// Creates an AppLaunchLy for the layout class name "AppLaunchLy".
#include "engine/layout/LayerLoader.h"

class AppLaunchLyLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static AppLaunchLyLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
