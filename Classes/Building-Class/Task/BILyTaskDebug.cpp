#include "Building-Class/Task/BILyTaskDebug.h"

namespace building {

QCoreLayer* LyTaskDebug::Layer() {
    QCoreLayer* table = QCoreLayer::Layer(kLayout);
    if (table == nullptr) table = QCoreLayer::create();
    return table;
}

}  // namespace building
