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
    // A move was spent: the end-of-level resources are due once fewer than 5 moves or fewer than
    // 5 goal items remain. True when they are due (counted); the loading comes with the groups.
    bool onRoundOver(int32_t movesLeft, int32_t goalItemsLeft);
    int32_t getEndResourceCalls() const { return endResourceCalls_; }

private:
    AppBgResourceMgr() = default;

    int32_t gameEnters_ = 0;
    int32_t endResourceCalls_ = 0;
};
