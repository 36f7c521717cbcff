#pragma once
// The lives refill countdown. It keeps no state of its own: the countdown record (start time in
// milliseconds since the epoch, stopped flag) lives in the player data and survives restarts.
// Engine thread only.

class CtlLifeCD {
public:
    static CtlLifeCD* getInstance();

    // A life was spent: with 4 lives or fewer, stamps a new countdown start unless one is running
    // (start time set and not stopped).
    void start();

private:
    CtlLifeCD() = default;
};
