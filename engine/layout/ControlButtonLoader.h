/*
 * Declares the loader that turns layout properties into calls on a ControlButton. It overrides one
 * protected handler per property type it has names for, and each override falls back to the
 * ControlLoader version for a name it does not know, so the base classes decide about the rest.
 */
#pragma once
// Loader of "ControlButton": titles ("title", "titleHighlighted", "titleDisabled"), "titleColor",
// background frames ("backgroundSpriteFrame" and its "Highlighted" and "Disabled" forms),
// "preferedSize", "zoomOnTouchDown", "fontName" and "fontSize" of the title, on top of the
// control properties.
#include "engine/layout/ControlLoader.h"

namespace engine {

class ControlButtonLoader : public ControlLoader {
public:
    // Autoreleased; the caller retains it to keep it.
    static ControlButtonLoader* create();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              LayoutReader* reader) override;
    // Acts on the title label, as the float handler does, so both need a button that already has
    // one.
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name, const Color3B& color,
                                LayoutReader* reader) override;
    // A null frame for a known name is taken as handled and sets nothing.
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
};

}  // namespace engine
