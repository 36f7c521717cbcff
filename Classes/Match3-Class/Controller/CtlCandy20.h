#pragma once
// The turkey blocks (kind 20) and their per-move hops. Engine thread only.
#include <vector>

class GameCandy20;

class CtlCandy20 {
public:
    static CtlCandy20* getInstance();

    // Level start: no blocks.
    void init() { blocks_.clear(); }
    void exit() {}
    void registerCandy(GameCandy20* block) { blocks_.push_back(block); }
    // The per-move hook, run on the first settled frame after a counted move.
    void candy20Run() {}

private:
    CtlCandy20() = default;

    std::vector<GameCandy20*> blocks_;
};
