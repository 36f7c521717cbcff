#pragma once
// Creates the node of one class named in layout files and applies its properties. The reader
// hands every property, in file order, to the hook of its type; a loader for a class of its own
// overrides createNode and the hooks of the properties it knows, and passes the rest to the base
// (NodeLoader's hooks know the plain node properties and log any other as unexpected).
//
// Loaders are shared by every file a reader reads and must keep no state between nodes, except
// the custom properties gathered for the node being loaded.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutReader;
class Node;
class SpriteFrame;
class Texture2D;
struct BlendFunc;

struct LayoutFloatVar {
    float value = 0;
    float variance = 0;
};

struct LayoutColor4FVar {
    Color4F color;
    Color4F variance;
};

class NodeLoader : public Ref {
public:
    // A loader of plain nodes, autoreleased.
    static NodeLoader* create();

    // Creates the node and applies the nodeSpec's properties; null when the node cannot be made.
    virtual Node* loadNode(Node* parent, const LayoutNodeSpec& nodeSpec, LayoutReader* reader);
    // Hands one property to the hook of its type.
    void applyProperty(Node* node, Node* parent, const LayoutProperty& property, LayoutReader* reader);
    // Called by the reader once the node and its children are read.
    virtual void onNodeLoaded(Node* node, LayoutReader* reader);

    // Properties this loader chose to keep as custom properties of the node being loaded.
    const std::vector<std::pair<std::string, Value>>& getCustomProperties() const { return customProperties_; }

protected:
    NodeLoader() = default;

    virtual Node* createNode(Node* parent, LayoutReader* reader);

    // Keeps a property as a custom property of the node being loaded.
    void addCustomProperty(const std::string& name, const Value& value) { customProperties_.emplace_back(name, value); }
    // One log line for a property no hook knew.
    void logUnexpectedProperty(Node* node, const std::string& name, LayoutPropertyType type) const;

    virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name, const Vec2& position,
                                          LayoutReader* reader);
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& point,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const std::string& name, const Vec2& scale,
                                           LayoutReader* reader);
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float degrees,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeFloatXY(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name,
                                          const LayoutFloatVar& value, LayoutReader* reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                LayoutReader* reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader);
    virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, uint8_t value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& color,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                            const LayoutColor4FVar& color, LayoutReader* reader);
    virtual void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, bool flipX, bool flipY,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                           const BlendFunc& blendFunc, LayoutReader* reader);
    // The frame as the reader resolved it (possibly the default empty picture); null for none.
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                             LayoutReader* reader);
    // Null when the picture cannot be had.
    virtual void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* texture,
                                         LayoutReader* reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                        LayoutReader* reader);
    virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                      LayoutReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                         const std::string& value, LayoutReader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                         const std::string& value, LayoutReader* reader);
    // A control selector binding; the control loaders resolve it through the reader.
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                              const LayoutControlBinding& binding, LayoutReader* reader);

private:
    std::vector<std::pair<std::string, Value>> customProperties_;
};

}  // namespace engine
