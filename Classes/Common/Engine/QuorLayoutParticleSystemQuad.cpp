#include "Common/Engine/QuorLayoutParticleSystemQuad.h"

#include <new>

QuorLayoutParticleSystemQuad* QuorLayoutParticleSystemQuad::create() {
    auto* system = new (std::nothrow) QuorLayoutParticleSystemQuad();
    if (system && system->init()) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}
