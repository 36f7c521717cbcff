#pragma once
// Loader of "EXControlButton": the checks "zoomOnTouchDown", "enabled" and "selected", the size
// "preferedSize" and the float "scaleRatio"; other checks and floats become custom properties.
#include "engine/layout/NodeLoader.h"

class EXControlButtonLoader : public engine::NodeLoader {
public:
    static EXControlButtonLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                              const engine::Size& size, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override;
};
