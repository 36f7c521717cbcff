#pragma once
// The puzzle carriers (kind 27): the spawner asks it whether a carrier must, or may, come now,
// from the puzzle pieces still needed and the carriers on the board. Engine thread only.
#include <cstdint>

class GameCandy27;

class CtlCandy27 {
public:
    static CtlCandy27* getInstance();

    // Level start, after the puzzle tiles are built: no carriers, the pieces still needed.
    void init();
    void exit() {}
    void addCandy(GameCandy27* candy);
    // A carrier left the board; with giveBack its puzzle piece is needed again.
    void deleteCandy(GameCandy27* candy, bool giveBack);
    bool needCreateCandy() const;
    bool canCreateCandy() const;

    int32_t getCarrierCount() const { return carriers_; }
    int32_t getPiecesNeeded() const { return piecesNeeded_; }

private:
    CtlCandy27() = default;

    int32_t carriers_ = 0;      // N
    int32_t piecesNeeded_ = 0;  // P
};
