#include "engine/particles/ParticleBatchNode.h"

#include <algorithm>

#include "engine/assets/Texture2D.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    auto* node = new ParticleBatchNode();
    if (node->initWithTexture(texture, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ParticleBatchNode::~ParticleBatchNode() {
    for (ParticleSystem* system : systems_) system->setBatchNode(nullptr);
    if (texture_ != nullptr) texture_->release();
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity) {
    if (!Node::init()) return false;
    texture_ = texture;
    if (texture_ != nullptr) texture_->retain();
    quads_.reserve(static_cast<size_t>(std::max(0, capacity)));
    return true;
}

bool ParticleBatchNode::attach(Node* child) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (system == nullptr) {
        Log::write(LogLevel::Error, "particles", "a particle batch node takes particle systems only");
        return false;
    }
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return true;
    system->setAtlasIndex(static_cast<int>(quads_.size()));
    quads_.resize(quads_.size() + static_cast<size_t>(system->getTotalParticles()));
    systems_.push_back(system);
    system->setBatchNode(this);
    return true;
}

void ParticleBatchNode::addChild(Node* child) {
    if (attach(child)) Node::addChild(child);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder) {
    if (attach(child)) Node::addChild(child, localZOrder);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (attach(child)) Node::addChild(child, localZOrder, tag);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (attach(child)) Node::addChild(child, localZOrder, name);
}

void ParticleBatchNode::removeChild(Node* child, bool cleanup) {
    auto it = std::find(systems_.begin(), systems_.end(), child);
    if (it != systems_.end()) {
        ParticleSystem* system = *it;
        auto first = quads_.begin() + system->getAtlasIndex();
        int count = system->getTotalParticles();
        quads_.erase(first, first + count);
        for (auto later = it + 1; later != systems_.end(); ++later)
            (*later)->setAtlasIndex((*later)->getAtlasIndex() - count);
        systems_.erase(it);
        system->setBatchNode(nullptr);
    }
    Node::removeChild(child, cleanup);
}

void ParticleBatchNode::disableParticle(int particleIndex) {
    if (particleIndex < 0 || static_cast<size_t>(particleIndex) >= quads_.size()) return;
    quads_[static_cast<size_t>(particleIndex)] = V3F_C4B_T2F_Quad{};
}

}  // namespace engine
