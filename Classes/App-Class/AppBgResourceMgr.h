#pragma once
// The background preloader of the app. The preload groups come with the app shell; until then
// it only counts the level entries that would start them. Engine thread only.
#include <cstdint>

class AppBgResourceMgr {
public:
    static AppBgResourceMgr* getInstance();

    // A level was entered; true when a preload started (none yet).
    bool onGameOnEnter();
    int32_t getGameEnterCount() const { return gameEnters_; }

private:
    AppBgResourceMgr() = default;

    int32_t gameEnters_ = 0;
};
