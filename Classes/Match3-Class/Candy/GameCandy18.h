#pragma once
// One cell of a framed box group (kind 18): its capability flags and score. Its view and its own rules come later; a
// hit clears it with the standard death.
#include "Match3-Class/Candy/GameCandy.h"

class GameCandy18 : public GameCandy {
public:
    GameCandy18();

    void initUI() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    int32_t getGroupType() const { return 0; }
};
