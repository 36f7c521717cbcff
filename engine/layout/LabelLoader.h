/*
 * Declares the loader that maps layout properties onto a Label. It makes the node and overrides
 * one handler per property type; what a handler does not recognise goes to the NodeLoader version.
 */
#pragma once
// Loader of "Label": "string" (text), "fontName", "fontSize", "fntFile", "dimensions",
// "horizontalAlignment", "verticalAlignment" (0 to 2) and "overflow" (0 none, 1 clamp, 2 shrink,
// 3 resize height) on top of the node properties.
#include "engine/layout/NodeLoader.h"

namespace engine {

class LabelLoader : public NodeLoader {
public:
    // Autoreleased, so the caller retains it to keep it.
    static LabelLoader* create();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                              LayoutReader* reader) override;
    // Does the same as the text handler, for layouts that give "string" as a plain string.
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name, const std::string& value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
    // A number outside the range of its enumeration is not cast but passed on to NodeLoader.
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
};

}  // namespace engine
