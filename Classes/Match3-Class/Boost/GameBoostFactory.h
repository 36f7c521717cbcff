#pragma once
// Makes the boost of a request. Stateless.
#include "Match3-Class/Common/M3Define.h"

class GameBoost;

class GameBoostFactory {
public:
    // The boost class of the type, autoreleased, with the request's colour; the gift is counted
    // for the level's analytics. Null (logged) for a type outside 1 to 4.
    static GameBoost* creatBoost(const s_boost_mes& request);
};
