#pragma once
// A node that draws the quads of several particle systems sharing one texture from one atlas.
// Each child system owns a run of quads starting at its atlas index, as long as its total
// particle count; a dying particle's quad is disabled (zeroed) in the atlas.
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem;
class Texture2D;

class ParticleBatchNode : public Node {
public:
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = 500);
    ~ParticleBatchNode() override;

    bool initWithTexture(Texture2D* texture, int capacity);

    // Only particle systems are accepted; each gets the next run of the atlas.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;

    void disableParticle(int particleIndex);
    std::vector<V3F_C4B_T2F_Quad>& getQuads() { return quads_; }
    Texture2D* getTexture() const { return texture_; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }

private:
    // False for a node that is no particle system.
    bool attach(Node* child);

    Texture2D* texture_ = nullptr;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    std::vector<ParticleSystem*> systems_;  // in atlas order
};

}  // namespace engine
