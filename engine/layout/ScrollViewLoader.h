#pragma once
// Loader of "ScrollView": "viewSize", "contentSize" (the container's), "direction" (0
// horizontal, 1 vertical, 2 both), "bounces", "clipsToBounds", "minZoom" and "maxZoom". The
// node's children are its content: once they are read they move into its container.
#include "engine/layout/NodeLoader.h"

namespace engine {

class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* create();

    void onNodeLoaded(Node* node, LayoutReader* reader) override;

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
};

}  // namespace engine
