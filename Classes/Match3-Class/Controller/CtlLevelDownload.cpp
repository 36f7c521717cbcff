#include "Match3-Class/Controller/CtlLevelDownload.h"

#include <new>

#include "engine/assets/FileUtils.h"

CtlLevelDownload* CtlLevelDownload::getInstance() {
    static CtlLevelDownload* instance = new (std::nothrow) CtlLevelDownload();
    return instance;
}

void CtlLevelDownload::startCheck() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.addSearchPath(files.getWritablePath(), false);
    started_ = true;
    finished_ = true;
}
