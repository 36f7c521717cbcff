#pragma once
// Loader of "ParticleSystemQuad": the engine's drawable particle system with its emitter
// settings. "emitFirstFrameEnabled" makes the first update emit a second's worth at once; the
// texture comes from a "texture" picture, or from a sprite-frame property named "texture" (or
// "displayFrame" while LayoutSwitches::particleTextureFromFrame is on).
#include "engine/layout/NodeLoader.h"

namespace engine {

class ParticleSystemQuadLoader : public NodeLoader {
public:
    static ParticleSystemQuadLoader* create();

protected:
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& point,
                               LayoutReader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
    void onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name, const LayoutFloatVar& value,
                                  LayoutReader* reader) override;
    void onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name, const LayoutColor4FVar& color,
                                    LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name, const BlendFunc& blendFunc,
                                   LayoutReader* reader) override;
    void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* texture,
                                 LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name, SpriteFrame* frame,
                                     LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
