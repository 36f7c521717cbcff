#pragma once
// Loader of the layout class "QuorParticleSystem": an empty QuorLayoutParticleSystemQuad whose
// settings come from the file's properties, in file order (so "emissionRate" before
// "totalParticles" survives only while the emission-rate switch keeps the rate, and
// "emitFirstFrameEnabled" uses the rate set before it). Properties it does not take are logged
// (or stored as custom properties, for floats and checks) and loading goes on.
#include "engine/layout/NodeLoader.h"

class QuorLayoutParticleSystemQuadLoader : public engine::NodeLoader {
public:
    static QuorLayoutParticleSystemQuadLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                        engine::LayoutReader* reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const std::string& name,
                               const engine::Vec2& point, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::LayoutReader* reader) override;
    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const std::string& name,
                                  const engine::LayoutFloatVar& value, engine::LayoutReader* reader) override;
    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent, const std::string& name,
                                    const engine::LayoutColor4FVar& color, engine::LayoutReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const std::string& name,
                                   const engine::BlendFunc& blendFunc, engine::LayoutReader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const std::string& name,
                                 engine::Texture2D* texture, engine::LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     engine::SpriteFrame* frame, engine::LayoutReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override;
};
