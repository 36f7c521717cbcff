#pragma once
// The penguin boxes (kind 9) of a level: the registered boxes and how many are still closed. When
// the last closed box has opened (and its penguin has landed), every box breaks at once. Holds
// plain pointers to boxes the scene graph owns; they leave the scene only when they break, or with
// the board at level end, when the list is dropped. Engine thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

class GameCandy9;

class CtlCandy9 {
public:
    static CtlCandy9* getInstance();

    // Level start: no boxes.
    void init();
    // Level end: forgets the boxes, which leave with the board.
    void exit();
    void addCandy(GameCandy9* box, bool open);
    // A box has opened; the last one breaks them all.
    void deleteCandy(bool unused);

    int32_t getClosedCount() const { return closed_; }
    size_t getBoxCount() const { return boxes_.size(); }

private:
    CtlCandy9() = default;

    std::vector<GameCandy9*> boxes_;
    int32_t closed_ = 0;
};
