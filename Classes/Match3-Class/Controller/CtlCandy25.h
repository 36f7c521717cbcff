#pragma once
// The sealed chests (kind 25) on their last layer, which wobble now and then. Engine thread only.
#include <vector>

class GameCandy25;

class CtlCandy25 {
public:
    static CtlCandy25* getInstance();

    // Level start: no chests.
    void init() { chests_.clear(); }
    void exit() {}
    void addCandy(GameCandy25* chest) { chests_.push_back(chest); }
    void deleteCandy(GameCandy25* chest);

private:
    CtlCandy25() = default;

    std::vector<GameCandy25*> chests_;
};
