#pragma once
// The penguin box (kind 9): a fixed box that may hold a penguin. The first hit opens it; a penguin
// inside jumps out onto a plain candy's cell, which it takes over. An open box stays as an
// obstacle until the last closed box of the level has opened: then every box breaks together
// (CtlCandy9). The box is drawn by two skeletons beside it in the piece layer, back and front,
// with the held penguin between them.
//
// Data word: bit 0 the box holds a penguin, bit 1 the box starts open.
#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/PieceDeathLayout.h"
#include "engine/base/RefPtr.h"

class GameCandyFilbert;
class QCoreSpine;

class GameCandy9 : public GameCandy {
public:
    static constexpr float kOpenDelay = 0.25f;
    static constexpr float kPenguinScale = 0.82f;
    static constexpr float kJumpHeight = 100.0f;

    GameCandy9();

    void initUI() override;
    void playInAni(float delay) override;
    void playOutAni(float delay) override;
    void playTouchAni() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override;

    bool isOpen() const { return open_; }
    bool hasPenguin() const { return hasPenguin_; }
    // The box breaks: "kai_sui", and 0.25 s later it and its skeletons leave, the cell free.
    void collect();
    // The cell the penguin jumps to: a plain candy on an unlocked cell that can be fake-hit, in
    // the rows from the top down to the box's row, widened downward a row at a time while there
    // is none; (-1, -1) when the board has none.
    engine::Vec2 findTarPos();
    // Removes the skeletons, the held penguin and the box from their parents.
    void removeMyself();

    GameCandyFilbert* getPenguin() const { return penguin_.get(); }
    int32_t getOpenVariant() const { return openVariant_; }

private:
    QCoreSpine* makeSkeleton(const std::string& file, int32_t zOrder);
    void playOnBoth(const std::string& name, bool loop);
    void jumpPenguin();
    void landPenguin(const engine::Vec2& target, int32_t dir);

    QCoreSpine* front_ = nullptr;
    QCoreSpine* back_ = nullptr;
    PieceDeathLayout death_{"Candy_Die_9.ccbi"};  // the penguin's jump
    engine::RefPtr<GameCandyFilbert> penguin_;
    Recorded<bool> open_{recordStamp_, false};
    Recorded<bool> hasPenguin_{recordStamp_, false};
    int32_t openVariant_ = 1;
};
