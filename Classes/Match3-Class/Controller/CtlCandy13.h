#pragma once
// The ice boxes with frozen candies (kind 13) of a level. The board registers every box piece it
// lays out, then asks the controller to fill the compartments. Engine thread only.
#include <vector>

class GameCandy13;

class CtlCandy13 {
public:
    static CtlCandy13* getInstance();

    // Level start, before the board is laid out: no boxes.
    void init() { boxes_.clear(); }
    void exit() {}
    void addCandy(GameCandy13* box) { boxes_.push_back(box); }
    // Fills the compartments from the level's tile-candy words once the starting pieces exist;
    // a word of 0 leaves its compartment empty.
    void initIceCandy();

    const std::vector<GameCandy13*>& getBoxes() const { return boxes_; }

private:
    CtlCandy13() = default;

    std::vector<GameCandy13*> boxes_;
};
