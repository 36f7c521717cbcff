/*
 * Makes a Label and sets its text, font, box and alignment from layout properties. Each handler
 * serves one property type: it casts the node, compares the name, and either calls the label's
 * setter or hands the unchanged arguments to NodeLoader. The handlers share no state of their own;
 * what they set is held by the label.
 */
#include "engine/layout/LabelLoader.h"

#include "engine/scene/Label.h"

namespace engine {

LabelLoader* LabelLoader::create() {
    // Left to the autorelease pool, so the caller retains the loader to keep it.
    auto* loader = new LabelLoader();
    loader->autorelease();
    return loader;
}

Node* LabelLoader::createNode(Node*, LayoutReader*) { return Label::create(); }

void LabelLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                       LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    // The same key is accepted as a text and as a string property, and both set the label's text,
    // so the two handlers have to be changed together.
    if (label != nullptr && name == "string")
        label->setString(value);
    else
        NodeLoader::onHandlePropTypeText(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                         LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label != nullptr && name == "string")
        label->setString(value);
    else
        NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                          const std::string& value, LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    // The name alone is not enough: on a node that is no Label the cast gives null, and "fontName"
    // is left to the base loader.
    if (label != nullptr && name == "fontName")
        label->setSystemFontName(value);
    else
        NodeLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                          const std::string& value, LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label != nullptr && name == "fntFile")
        label->setBMFontFilePath(value);
    else
        NodeLoader::onHandlePropTypeFntFile(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                        LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    if (label != nullptr && name == "fontSize")
        label->setSystemFontSize(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                       LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    // Both sides are set in one call, so a layout cannot give the width without the height.
    if (label != nullptr && name == "dimensions")
        label->setDimensions(size.width, size.height);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void LabelLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                 LayoutReader* reader) {
    auto* label = dynamic_cast<Label*>(node);
    // Tested before the casts below, since static_cast would let a number through that matches no
    // enumerator. The two alignments share this range.
    bool inRange = value >= 0 && value <= 2;
    if (label != nullptr && name == "horizontalAlignment" && inRange)
        label->setHorizontalAlignment(static_cast<TextHAlignment>(value));
    else if (label != nullptr && name == "verticalAlignment" && inRange)
        label->setVerticalAlignment(static_cast<TextVAlignment>(value));
    else if (label != nullptr && name == "overflow" && value >= 0 && value <= 3)
        label->setOverflow(static_cast<Label::Overflow>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

}  // namespace engine
