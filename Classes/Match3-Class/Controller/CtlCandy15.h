#pragma once
// The lolly groups (kind 15) of a level: found once after the board's pieces exist, each a head
// followed by its lollies from the nearest to the farthest (at most ten). Routes the hits on a
// lolly to its head and makes a head eat its farthest lolly. A lolly belongs to one group: a
// head's search stops at a lolly an earlier group has claimed. Holds plain pointers to pieces the
// scene graph owns; an eaten lolly leaves its group first. Engine thread only.
#include <cstdint>
#include <vector>

class GameCandy15;

class CtlCandy15 {
public:
    static constexpr int32_t kMaxLollies = 10;

    static CtlCandy15* getInstance();

    // Level start, after the starting pieces exist: rebuilds the groups.
    void init();
    // Level end: the groups are forgotten.
    void exit() { groups_.clear(); }
    // Collects the lollies in front of the group's head.
    void findGroupCandy(std::vector<GameCandy15*>& group);
    // A hit on a lolly goes to the head of its group.
    void lollyBeat(GameCandy15* lolly);
    // One bite: the head eats the farthest lolly of its group.
    void pacManBeat(GameCandy15* head);

    const std::vector<std::vector<GameCandy15*>>& getGroups() const { return groups_; }

private:
    CtlCandy15() = default;

    std::vector<GameCandy15*>* groupOf(GameCandy15* piece);

    std::vector<std::vector<GameCandy15*>> groups_;
};
