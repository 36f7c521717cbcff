#include "engine/particles/ParticleSwitches.h"

namespace engine {

ParticleSwitches& ParticleSwitches::shared() {
    static ParticleSwitches switches;
    return switches;
}

}  // namespace engine
