#include "Common/Engine/LayoutReaderAdditions.h"

#include "Common/Engine/QuorLayoutParticleSystemQuadLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

void LayoutReaderAdditions::registerDefaultLoaders() {
    engine::NodeLoaderLibrary::addDefaultLoader("QuorParticleSystem",
                                                [] { return QuorLayoutParticleSystemQuadLoader::create(); });
}
