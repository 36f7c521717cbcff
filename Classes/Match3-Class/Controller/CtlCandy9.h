#pragma once
// The penguin boxes (kind 9) of a level: the registered boxes and how many are still closed.
// Engine thread only.
#include <cstdint>
#include <vector>

class GameCandy9;

class CtlCandy9 {
public:
    static CtlCandy9* getInstance();

    // Level start: no boxes.
    void init();
    void exit() {}
    void addCandy(GameCandy9* box, bool open);
    void deleteCandy(bool unused);

    int32_t getClosedCount() const { return closed_; }

private:
    CtlCandy9() = default;

    std::vector<GameCandy9*> boxes_;
    int32_t closed_ = 0;
};
