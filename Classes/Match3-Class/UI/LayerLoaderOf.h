#pragma once
// The loader body shared by the level scene's layout classes: it creates the node with the
// class's create() and reads the properties as a layer does. Each class has its own named loader
// deriving from this.
#include <new>

#include "engine/layout/LayerLoader.h"

template <class T, class Self>
class LayerLoaderOf : public engine::LayerLoader {
public:
    // Autoreleased.
    static Self* create() {
        auto* loader = new (std::nothrow) Self();
        if (loader) loader->autorelease();
        return loader;
    }

protected:
    // Null when the node cannot be set up.
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};
