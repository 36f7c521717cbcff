/*
 * Makes ScrollView nodes and applies layout properties to them. createNode supplies the view, and
 * the property handlers take the names they know, passing everything else to NodeLoader, including
 * a known name on a node that is no ScrollView. onNodeLoaded works on the finished view and
 * rearranges its children. The loader keeps no state of its own: each call works on the node it is
 * given.
 */
#include "engine/layout/ScrollViewLoader.h"

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::create() {
    auto* loader = new ScrollViewLoader();
    loader->autorelease();
    return loader;
}

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) { return ScrollView::create(); }

void ScrollViewLoader::onNodeLoaded(Node* node, LayoutReader*) {
    auto* view = dynamic_cast<ScrollView*>(node);
    // Without a container there is nowhere to move the children, so they stay where they are.
    if (view == nullptr || view->getContainer() == nullptr) return;
    // The children are gathered first because removeChild changes the list that the loop above it
    // would still be walking. The RefPtr keeps each child alive between removeChild and addChild,
    // when neither parent holds it.
    std::vector<RefPtr<Node>> content;
    for (Node* child : view->getChildren())
        if (child != view->getContainer()) content.emplace_back(child);
    for (const RefPtr<Node>& child : content) {
        view->removeChild(child, false);
        view->getContainer()->addChild(child);
    }
}

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                            LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    // "contentSize" is not caught here and goes to NodeLoader like other sizes.
    if (view != nullptr && name == "viewSize")
        view->setViewSize(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                      LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    // The range is checked before the cast, so that no number outside the three directions becomes
    // a Direction: 2 is set, while 3 or -1 goes on to NodeLoader.
    if (view != nullptr && name == "direction" && value >= 0 && value <= 2)
        view->setDirection(static_cast<ScrollView::Direction>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                             LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view != nullptr && name == "bounces")
        view->setBounceable(value);
    else if (view != nullptr && name == "clipsToBounds")
        view->setClippingToBounds(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                             LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view != nullptr && name == "minZoom")
        view->setMinScale(value);
    else if (view != nullptr && name == "maxZoom")
        view->setMaxScale(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

}  // namespace engine
