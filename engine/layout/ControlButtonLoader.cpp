/*
 * Makes a ControlButton and hands it the properties of a layout, with one handler per property
 * type. Each handler casts the node to ControlButton, compares the property name and either calls
 * a setter or passes the same arguments on to ControlLoader, so a name not known here still
 * reaches the base loaders. Names that vary by control state go through stateOf(), which reads
 * "titleColorDisabled" as the base "titleColor" and the state DISABLED.
 */
#include "engine/layout/ControlButtonLoader.h"

#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"

namespace engine {

namespace {

// "title", "titleHighlighted", "titleDisabled" and the like: the state a name ends in.
bool stateOf(const std::string& name, const std::string& base, Control::State& state) {
    // The whole name has to match, not a prefix: with base "title", the name "titleColor" gives
    // false, so colour names are not taken for titles. On false, state is left unwritten.
    if (name == base) {
        state = Control::State::NORMAL;
        return true;
    }
    if (name == base + "Highlighted") {
        state = Control::State::HIGH_LIGHTED;
        return true;
    }
    if (name == base + "Disabled") {
        state = Control::State::DISABLED;
        return true;
    }
    return false;
}

}  // namespace

ControlButtonLoader* ControlButtonLoader::create() {
    // The reference made by new is given to the autorelease pool, so a caller that keeps the
    // loader has to retain it.
    auto* loader = new ControlButtonLoader();
    loader->autorelease();
    return loader;
}

// The parent and the reader play no part here; title, colours and frames come later through the
// handlers below.
Node* ControlButtonLoader::createNode(Node*, LayoutReader*) { return ControlButton::create(); }

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button != nullptr && name == "zoomOnTouchDown")
        button->setZoomOnTouchDown(value);
    else
        ControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                                 const std::string& value, LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    Control::State state;
    // The order of this test matters: state is uninitialised until stateOf() returns true, and it
    // is read only then.
    if (button != nullptr && stateOf(name, "title", state))
        button->setTitleForState(value, state);
    else
        ControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                               const std::string& value, LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    Control::State state;
    // A title may come as a text or as a plain string property; both end in setTitleForState(), so
    // a change to one handler belongs in the other too.
    if (button != nullptr && stateOf(name, "title", state))
        button->setTitleForState(value, state);
    else
        ControlLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                                  const std::string& value, LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    // The font belongs to the title label, so a button without one lets the property go on to the
    // base loader instead of calling through null.
    if (button != nullptr && name == "fontName" && button->getTitleLabel() != nullptr)
        button->getTitleLabel()->setSystemFontName(value);
    else
        ControlLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                                LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button != nullptr && name == "fontSize" && button->getTitleLabel() != nullptr)
        button->getTitleLabel()->setSystemFontSize(value);
    else
        ControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                                 const Color3B& color, LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    Control::State state;
    if (button != nullptr && stateOf(name, "titleColor", state))
        button->setTitleColorForState(color, state);
    else
        ControlLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      SpriteFrame* frame, LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    Control::State state;
    if (button != nullptr && stateOf(name, "backgroundSpriteFrame", state)) {
        // With a null frame the name still counts as handled: no setter is called for the state
        // and ControlLoader is not asked.
        if (frame != nullptr) button->setBackgroundSpriteFrameForState(frame, state);
    } else {
        ControlLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                               LayoutReader* reader) {
    auto* button = dynamic_cast<ControlButton*>(node);
    // The key is matched with exactly this spelling; changing it here would stop layouts that use
    // it from matching.
    if (button != nullptr && name == "preferedSize")
        button->setPreferredSize(size);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

}  // namespace engine
