#pragma once
// The level's lose flow: whether it has started and whether a continue was offered. While the
// lose flow is showing the board update stops. Engine thread only.
#include <cstdint>

class CtlGameLose {
public:
    static CtlGameLose* getInstance();

    // Board scene entry and exit: both flags off.
    void init();
    void exit() { init(); }
    bool isPopGameLose() const { return loseShown_; }
    // The player bought a continue: the board runs again.
    void resetPopLoseLy() { loseShown_ = false; }
    // From the settled-board check: whether the lose flow runs.
    bool checkPopGameLoseLy();
    void showGameLose(int32_t type);
    // The reshuffle found no possible move.
    void gameLoseByReroll();

    bool isContinueOffered() const { return continueOffered_; }

private:
    CtlGameLose() = default;

    bool loseShown_ = false;
    bool continueOffered_ = false;
};
