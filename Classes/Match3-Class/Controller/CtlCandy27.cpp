/*
 * Balances two counters, carriers in play and pieces still to be supplied, and turns them into a
 * lower and an upper limit on carriers for the spawner.
 */
#include "Match3-Class/Controller/CtlCandy27.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy27.h"
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"

CtlCandy27* CtlCandy27::getInstance() {
    static CtlCandy27 instance;
    return &instance;
}

void CtlCandy27::init() {
    carriers_ = 0;
    piecesNeeded_ = CtlTileObjPuzzle::getInstance()->getPuzzleNum();
}

void CtlCandy27::addCandy(GameCandy27* candy) {
    if (candy != nullptr) candy->setCtlDel(false);
    // Both counters move even for a null candy.
    ++carriers_;
    --piecesNeeded_;
}

void CtlCandy27::deleteCandy(GameCandy27* candy, bool giveBack) {
    if (candy != nullptr) candy->setCtlDel(true);
    carriers_ = std::max(0, carriers_ - 1);
    if (giveBack) ++piecesNeeded_;
}

// The more pieces are still needed, the more carriers the board keeps in play.
bool CtlCandy27::needCreateCandy() const {
    if (piecesNeeded_ > 20) return carriers_ < 3;
    if (piecesNeeded_ >= 14) return carriers_ < 2;
    if (piecesNeeded_ > 0) return carriers_ <= 0;
    return false;
}

// The looser limit: with 15 pieces needed and 2 carriers, needCreateCandy says no (2 < 2) but this
// says yes (2 < 4).
bool CtlCandy27::canCreateCandy() const {
    if (piecesNeeded_ > 20) return carriers_ < 5;
    if (piecesNeeded_ >= 14) return carriers_ < 4;
    if (piecesNeeded_ > 0) return carriers_ < 3;
    return false;
}
