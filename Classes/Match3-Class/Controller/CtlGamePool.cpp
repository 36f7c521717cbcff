#include "Match3-Class/Controller/CtlGamePool.h"

#include "Match3-Class/Common/Utils/QCoreLayer.h"

CtlGamePool* CtlGamePool::getInstance() {
    static CtlGamePool instance;
    return &instance;
}

QCoreLayer* CtlGamePool::getLayoutLayer(const std::string& file, bool pooledOnly) {
    if (pooledOnly) return nullptr;
    if (QCoreLayer* layer = QCoreLayer::Layer(file)) return layer;
    // The reader has logged the missing file; an empty layer keeps the caller going.
    QCoreLayer* empty = QCoreLayer::create();
    if (empty) empty->setLayoutName(file);
    return empty;
}
