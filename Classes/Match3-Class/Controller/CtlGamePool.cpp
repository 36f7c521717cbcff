#include "Match3-Class/Controller/CtlGamePool.h"

#include "Match3-Class/UI/LayoutFallback.h"

CtlGamePool* CtlGamePool::getInstance() {
    static CtlGamePool instance;
    return &instance;
}

QCoreLayer* CtlGamePool::getLayoutLayer(const std::string& file, bool pooledOnly) {
    if (pooledOnly) return nullptr;
    return layoutLayerOrEmpty(file);
}
