#pragma once
// The layout loader of a skeletal-animation node of either side. It creates the node with no
// skeleton and no listeners; the string properties "jsonName", "atlasName" and "curAnimName",
// the float "spineScale" and the check "loop" are kept in the loader, and after each of them
// the node is reloaded from its files once names and a positive scale are known.
#include <string>

#include "engine/layout/NodeLoader.h"

namespace common {

template <class Spine>
class SpineNodeLoader : public engine::NodeLoader {
public:
    // Reloads the node from the kept files and starts the kept animation.
    void checkRefreshSpine(engine::Node* node) {
        auto* spine = dynamic_cast<Spine*>(node);
        if (jsonName.empty() || atlasName.empty() || !spine || scaleNotPositive()) return;
        spine->changeSkeleton(jsonName, atlasName, spineScale);
        if (!curAnimName.empty()) spine->setAnimation(0, curAnimName, loop);
    }

    std::string jsonName;
    std::string atlasName;
    std::string curAnimName;
    float spineScale = 0;
    bool loop = false;

protected:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return Spine::createPlain(); }

    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override {
        if (name == "jsonName")
            jsonName = value;
        else if (name == "atlasName")
            atlasName = value;
        else if (name == "curAnimName")
            curAnimName = value;
        else
            return engine::NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
        checkRefreshSpine(node);
    }
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override {
        if (name != "spineScale") return engine::NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
        spineScale = value;
        checkRefreshSpine(node);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override {
        if (name != "loop") return engine::NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
        loop = value;
        checkRefreshSpine(node);
    }

private:
    bool scaleNotPositive() const { return !(spineScale > 0); }
};

}  // namespace common
