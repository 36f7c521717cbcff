#pragma once
// The level's moves: moves left, moves the player's started swaps have not yet settled, and moves
// spent. A swap reserves its move when it starts and spends it when it settles with a match;
// once every move left is reserved, input locks until one is given back. Engine thread only.
#include <cstdint>

class CtlMoveLimit {
public:
    static CtlMoveLimit* getInstance();

    // Level start: the level's move limit, fewer for the replayed ids above 1600.
    void init();
    void exit() {}
    int32_t getMoveLimit() const { return moveLimit_; }
    int32_t getUseMoveLimit() const { return usedMoves_; }
    int32_t getUnreservedMoves() const { return unreservedMoves_; }
    // Wall-clock seconds since init.
    int64_t getPlayTime() const;
    // A settled swap spends its move: the move counter and the background loader hear of it.
    void reduceMoveNum();
    static constexpr const char* kAddMovesKey = "CtlMoveLimit_addMoveLimit1";

    // The bonus time takes a move away without counting it as used.
    void reduceMoveNumScore() { --moveLimit_; }
    // -1 when a player swap starts, +1 when a swap is given back.
    void changeFakeMoveNum(int32_t delta);
    // The extra moves after a continue: 5 moves left at once, then the "+moves" circle flies to
    // the move counter, and when it arrives the counter shows them and input opens again.
    void addMoveLimit();
    void removeLastMoves() {}

private:
    CtlMoveLimit() = default;

    static void refreshMoveCounter();

    int32_t unreservedMoves_ = 0;
    int32_t moveLimit_ = 0;
    int32_t usedMoves_ = 0;
    int64_t startTime_ = 0;
};
