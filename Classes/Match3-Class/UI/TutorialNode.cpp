#include "Match3-Class/UI/TutorialNode.h"

std::map<std::string, engine::Node*> TutorialNode::_registeredFocusLayers;

void TutorialNode::registerFocusLayer(const std::string& name, engine::Node* layer) {
    _registeredFocusLayers[name] = layer;
}

void TutorialNode::unregisterFocusLayer(const std::string& name, engine::Node* layer) {
    const auto found = _registeredFocusLayers.find(name);
    if (found != _registeredFocusLayers.end() && found->second == layer) _registeredFocusLayers.erase(found);
}

engine::Node* TutorialNode::getRegisteredFocusLayer(const std::string& name) {
    const auto found = _registeredFocusLayers.find(name);
    return found == _registeredFocusLayers.end() ? nullptr : found->second;
}

bool TutorialNode::isTouchGuideCandy(const engine::Vec2&) const { return true; }

bool TutorialNode::isMergeGuideCandy(const engine::Vec2&) const { return false; }
