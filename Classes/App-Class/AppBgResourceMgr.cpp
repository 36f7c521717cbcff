#include "App-Class/AppBgResourceMgr.h"

AppBgResourceMgr* AppBgResourceMgr::getInstance() {
    static AppBgResourceMgr instance;
    return &instance;
}

bool AppBgResourceMgr::onGameOnEnter() {
    ++gameEnters_;
    return false;
}
