#include "Building-Class/Task/BILyTask.h"

namespace building {

QCoreLayer* LyTask::Layer() {
    QCoreLayer* board = QCoreLayer::Layer(kLayout);
    if (board == nullptr) board = QCoreLayer::create();
    if (board != nullptr) board->setName(kLayout);
    return board;
}

}  // namespace building
