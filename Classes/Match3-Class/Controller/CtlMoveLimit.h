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
    // A settled swap spends its move.
    void reduceMoveNum();
    // The bonus time takes a move away without counting it as used.
    void reduceMoveNumScore() { --moveLimit_; }
    // -1 when a player swap starts, +1 when a swap is given back.
    void changeFakeMoveNum(int32_t delta);
    // The extra moves after a continue.
    void addMoveLimit();
    void removeLastMoves() {}

private:
    CtlMoveLimit() = default;

    int32_t unreservedMoves_ = 0;
    int32_t moveLimit_ = 0;
    int32_t usedMoves_ = 0;
    int64_t startTime_ = 0;
};
