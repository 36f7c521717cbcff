/*
 * Turns one node description into a live node: loadNode makes the node through the virtual
 * createNode, then feeds its properties one by one to applyProperty, which decodes the JSON value
 * by the property's type and calls the matching virtual hook. The hooks here compare the property
 * name and either call a setter on the node or end in logUnexpectedProperty, so an override that
 * passes unknown names down gets both the plain properties and the log line. Custom properties
 * gathered by a hook stay in the loader until the next loadNode clears them, so they have to be
 * fetched before the same loader is used for another node.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

Vec2 vec2(const LayoutProperty& p) { return Vec2(p.number(0), p.number(1)); }

// Expects 0 to 255. The cast keeps just the low eight bits, so 256 would come out as 0; a value
// that is not a number also gives 0.
uint8_t byteOf(const json11::Json& value) { return static_cast<uint8_t>(value.int_value()); }

// Takes the first four array elements in order. json11 answers a missing element with a null value
// whose number is 0, so [1, 0.5, 0] gives a fourth component of 0, not 1.
Color4F color4(const json11::Json& value) {
    auto f = [&](size_t i) { return static_cast<float>(value[i].number_value()); };
    return Color4F(f(0), f(1), f(2), f(3));
}

}  // namespace

NodeLoader* NodeLoader::create() {
    auto* loader = new NodeLoader();
    loader->autorelease();
    return loader;
}

// The plain node needs neither the parent nor the reader; overrides get both in case their class
// does.
Node* NodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

// Properties are applied in file order, so when two of them touch the same state the later one
// wins. The new node is returned without being added to the parent, which is merely passed on to
// createNode and the hooks.
Node* NodeLoader::loadNode(Node* parent, const LayoutNodeSpec& nodeSpec, LayoutReader* reader) {
    // Cleared before the node is made, so that a failed creation cannot leave the previous node's
    // custom properties to be taken for this one's.
    customProperties_.clear();
    Node* node = createNode(parent, reader);
    if (node == nullptr) return nullptr;
    for (const LayoutProperty& property : nodeSpec.properties) {
        if (property.type == LayoutPropertyType::File) continue;  // read by the reader
        applyProperty(node, parent, property, reader);
    }
    return node;
}

// Empty, so that loaders with nothing to finish after the children need no override.
void NodeLoader::onNodeLoaded(Node*, LayoutReader*) {}

// The type alone picks the hook; the name is passed on unchecked. The switch has no default, so a
// type without a case here is dropped without a log line. The reader must not be null for sprite
// frames and textures, which are resolved through it before the hook runs.
void NodeLoader::applyProperty(Node* node, Node* parent, const LayoutProperty& p, LayoutReader* reader) {
    const std::string& n = p.name;
    const json11::Json& v = p.value;
    switch (p.type) {
    case LayoutPropertyType::Position: return onHandlePropTypePosition(node, parent, n, vec2(p), reader);
    case LayoutPropertyType::Point: return onHandlePropTypePoint(node, parent, n, vec2(p), reader);
    case LayoutPropertyType::Size: return onHandlePropTypeSize(node, parent, n, Size(p.number(0), p.number(1)), reader);
    case LayoutPropertyType::ScaleLock: return onHandlePropTypeScaleLock(node, parent, n, vec2(p), reader);
    case LayoutPropertyType::Degrees:
        return onHandlePropTypeDegrees(node, parent, n, static_cast<float>(v.number_value()), reader);
    case LayoutPropertyType::Float:
        return onHandlePropTypeFloat(node, parent, n, static_cast<float>(v.number_value()), reader);
    case LayoutPropertyType::FloatXY: return onHandlePropTypeFloatXY(node, parent, n, vec2(p), reader);
    case LayoutPropertyType::FloatVar:
        // The first number is the value and the second its variance: [2, 0.5] becomes value 2 with
        // variance 0.5.
        return onHandlePropTypeFloatVar(node, parent, n, {p.number(0), p.number(1)}, reader);
    case LayoutPropertyType::Integer: return onHandlePropTypeInteger(node, parent, n, v.int_value(), reader);
    case LayoutPropertyType::IntegerLabeled:
        return onHandlePropTypeIntegerLabeled(node, parent, n, v.int_value(), reader);
    case LayoutPropertyType::Check: return onHandlePropTypeCheck(node, parent, n, v.bool_value(), reader);
    case LayoutPropertyType::Byte: return onHandlePropTypeByte(node, parent, n, byteOf(v), reader);
    case LayoutPropertyType::Color3:
        return onHandlePropTypeColor3(node, parent, n, Color3B(byteOf(v[0]), byteOf(v[1]), byteOf(v[2])), reader);
    case LayoutPropertyType::Color4FVar:
        // Two nested arrays, the colour and then its variance, as in [[1, 0, 0, 1], [0, 0, 0, 0]].
        return onHandlePropTypeColor4FVar(node, parent, n, {color4(v[0]), color4(v[1])}, reader);
    case LayoutPropertyType::Flip:
        return onHandlePropTypeFlip(node, parent, n, v[0].bool_value(), v[1].bool_value(), reader);
    // The braces give the local variable its own scope; without them the later case labels would
    // jump past its initialisation and the switch would not compile.
    case LayoutPropertyType::BlendFunc: {
        BlendFunc blend{static_cast<GLenum>(v[0].int_value()), static_cast<GLenum>(v[1].int_value())};
        return onHandlePropTypeBlendFunc(node, parent, n, blend, reader);
    }
    case LayoutPropertyType::SpriteFrame:
        // The lookup happens before the hook is called, so it is done even when the loader then
        // turns out not to know the property.
        return onHandlePropTypeSpriteFrame(node, parent, n, reader->resolveSpriteFrame(p.spriteSheetName(), p.spriteFrameName()), reader);
    case LayoutPropertyType::Texture:
        return onHandlePropTypeTexture(node, parent, n, reader->resolveTexture(v.string_value()), reader);
    case LayoutPropertyType::String: return onHandlePropTypeString(node, parent, n, v.string_value(), reader);
    case LayoutPropertyType::Text: return onHandlePropTypeText(node, parent, n, v.string_value(), reader);
    case LayoutPropertyType::FontTTF: return onHandlePropTypeFontTTF(node, parent, n, v.string_value(), reader);
    case LayoutPropertyType::FntFile: return onHandlePropTypeFntFile(node, parent, n, v.string_value(), reader);
    // loadNode already skips this type, but applyProperty is public and can be handed such a
    // property directly.
    case LayoutPropertyType::File: return;
    case LayoutPropertyType::BlockControl:
        return onHandlePropTypeBlockControl(node, parent, n, p.controlBinding(), reader);
    }
}

// Reports and returns, so an unknown property does not stop the rest of the node from loading. The
// node is asked for its description and must not be null.
void NodeLoader::logUnexpectedProperty(Node* node, const std::string& name, LayoutPropertyType type) const {
    Log::format(LogLevel::Info, "layout", "unexpected %s property \"%s\" on %s", layoutPropertyTypeName(type),
                name.c_str(), node->getDescription().c_str());
}

// Names are compared exactly, case included: "Position" would be logged, not applied. The other
// hooks match in the same way.
void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name, const Vec2& position,
                                          LayoutReader*) {
    if (name == "position")
        node->setPosition(position);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Position);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name, const Vec2& point, LayoutReader*) {
    if (name == "anchorPoint")
        node->setAnchorPoint(point);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Point);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& size, LayoutReader*) {
    if (name == "contentSize")
        node->setContentSize(size);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Size);
}

// The two scale factors are set separately, so [2, 1] stretches the node along x alone.
void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const std::string& name, const Vec2& scale,
                                           LayoutReader*) {
    if (name == "scale")
        node->setScale(scale.x, scale.y);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::ScaleLock);
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const std::string& name, float degrees, LayoutReader*) {
    if (name == "rotation")
        node->setRotation(degrees);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Degrees);
}

// A plain node has no property of this type, so the value is left unnamed and the name is logged.
// Getting here means that no override claimed the property; the other hooks that do nothing but
// log work alike.
void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float, LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::Float);
}

// One file property feeds two setters: the first number skews x and the second y.
void NodeLoader::onHandlePropTypeFloatXY(Node* node, Node*, const std::string& name, const Vec2& value,
                                         LayoutReader*) {
    if (name == "skew") {
        node->setSkewX(value.x);
        node->setSkewY(value.y);
    } else {
        logUnexpectedProperty(node, name, LayoutPropertyType::FloatXY);
    }
}

void NodeLoader::onHandlePropTypeFloatVar(Node* node, Node*, const std::string& name, const LayoutFloatVar&,
                                          LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::FloatVar);
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value, LayoutReader*) {
    if (name == "tag")
        node->setTag(value);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Integer);
}

void NodeLoader::onHandlePropTypeIntegerLabeled(Node* node, Node*, const std::string& name, int, LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::IntegerLabeled);
}

// One hook serves all boolean properties of a node, so an override has to pass on names it does
// not handle, or "visible" would stop working for its class.
void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value, LayoutReader*) {
    if (name == "visible")
        node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition")
        node->setIgnoreAnchorPointForPosition(value);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Check);
}

// The value was already narrowed to a byte by applyProperty, so no range check is possible here.
void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const std::string& name, uint8_t value, LayoutReader*) {
    if (name == "opacity")
        node->setOpacity(value);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Byte);
}

void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const std::string& name, const Color3B& color,
                                        LayoutReader*) {
    if (name == "color")
        node->setColor(color);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::Color3);
}

void NodeLoader::onHandlePropTypeColor4FVar(Node* node, Node*, const std::string& name, const LayoutColor4FVar&,
                                            LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::Color4FVar);
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const std::string& name, bool, bool, LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::Flip);
}

void NodeLoader::onHandlePropTypeBlendFunc(Node* node, Node*, const std::string& name, const BlendFunc&,
                                           LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::BlendFunc);
}

// The frame may be null here; it is ignored either way, since a plain node shows no picture.
void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const std::string& name, SpriteFrame*,
                                             LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::SpriteFrame);
}

void NodeLoader::onHandlePropTypeTexture(Node* node, Node*, const std::string& name, Texture2D*, LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::Texture);
}

// Sets the node's own name from the property called "name"; the parameter of that name holds the
// property's key, not the text.
void NodeLoader::onHandlePropTypeString(Node* node, Node*, const std::string& name, const std::string& value,
                                        LayoutReader*) {
    if (name == "name")
        node->setName(value);
    else
        logUnexpectedProperty(node, name, LayoutPropertyType::String);
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const std::string& name, const std::string&, LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::Text);
}

void NodeLoader::onHandlePropTypeFontTTF(Node* node, Node*, const std::string& name, const std::string&,
                                         LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::FontTTF);
}

void NodeLoader::onHandlePropTypeFntFile(Node* node, Node*, const std::string& name, const std::string&,
                                         LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::FntFile);
}

// A plain node sends no control events, so a binding that reaches this hook is logged and not
// connected.
void NodeLoader::onHandlePropTypeBlockControl(Node* node, Node*, const std::string& name, const LayoutControlBinding&,
                                              LayoutReader*) {
    logUnexpectedProperty(node, name, LayoutPropertyType::BlockControl);
}

}  // namespace engine
