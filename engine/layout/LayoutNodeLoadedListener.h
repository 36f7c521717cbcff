#pragma once
// Told by the layout reader when a node and all its children have been read.
namespace engine {

class Node;
class NodeLoader;

class LayoutNodeLoadedListener {
public:
    virtual ~LayoutNodeLoadedListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
