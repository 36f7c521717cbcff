#pragma once
// The level's lose flow: the moves have run out on a settled board without the goals met, or a
// reshuffle found no possible move. Once per level a continue paid with a rewarded video is
// offered first; otherwise, or when it is declined, the board leaves and the lose popup opens.
// While the lose flow is showing the board update stops. Engine thread only.
#include <cstdint>

#include "Match3-Class/UI/LyGameDefine.h"

class CtlGameLose {
public:
    static constexpr const char* kVideoPage = "Video1";
    static constexpr const char* kLosePopupKey = "SCHEDULE_ONCE_KEY_ONGAMELOSE";

    static CtlGameLose* getInstance();

    // Board scene entry and exit: both flags off.
    void init();
    void exit() { init(); }
    bool isPopGameLose() const { return loseShown_; }
    // The player bought a continue: the board runs again.
    void resetPopLoseLy() { loseShown_ = false; }
    // From the settled-board check: whether the lose flow runs.
    bool checkPopGameLoseLy();
    // Offers the continue when a video is ready, none was offered and the moves ran out (types 1
    // and 2); otherwise the board leaves and the lose popup opens after it.
    void showGameLose(int32_t type);
    // The reshuffle found no possible move.
    void gameLoseByReroll();

    bool isContinueOffered() const { return continueOffered_; }

private:
    CtlGameLose() = default;

    bool loseShown_ = false;
    bool continueOffered_ = false;
};
