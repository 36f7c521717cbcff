#pragma once
// Reshuffles the board when the settled board offers no move.
class CtlCandyReroll {
public:
    static CtlCandyReroll* getInstance();

    // Runs one reshuffle.
    void startReroll() {}

private:
    CtlCandyReroll() = default;
};
