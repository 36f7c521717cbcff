#include "App-Class/AppBgResourceMgr.h"

AppBgResourceMgr* AppBgResourceMgr::getInstance() {
    static AppBgResourceMgr instance;
    return &instance;
}

bool AppBgResourceMgr::onGameOnEnter() {
    ++gameEnters_;
    return false;
}

bool AppBgResourceMgr::onRoundOver(int32_t movesLeft, int32_t goalItemsLeft) {
    constexpr int32_t kEndThreshold = 5;
    if (movesLeft >= kEndThreshold && goalItemsLeft >= kEndThreshold) return false;
    ++endResourceCalls_;
    return true;
}
