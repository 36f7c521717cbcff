#pragma once
// One slot of a puzzle region. An empty slot absorbs hits without effect; a carrier sends it a
// piece that jumps in from the carrier's cell, and once its whole region is filled a hit breaks
// the slot and gives the cell back.
#include <functional>
#include <string>

#include "Match3-Class/Tile/TileObj.h"

class QCoreLayer;

class TileObjPuzzle : public TileObj {
public:
    static constexpr int STATE_EMPTY = 1;
    static constexpr int STATE_FILLED = 3;
    // The goal kind of the carriers whose pieces reach their slots.
    static constexpr int kCarrierGoalKind = 30;

    TileObjPuzzle() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
    // A puzzle cell never joins a match.
    bool canMergeBase() override { return false; }
    // The slot does not fade in with the board.
    void playInAni(float) override {}
    bool playTouchAni() override { return true; }
    // Breaks a filled slot; an empty one answers false and nothing happens.
    bool beat() override;

    // Sends the slot its piece from the carrier's cell; the callback runs 0.2 s after it lands.
    void beatByCandy27(const engine::Vec2& carrierCell, std::function<void()> onFilled);
    // Seams towards the puzzle cells above and to the left.
    void initLineUI();

    int getPuzzleState() const { return puzzleState_; }
    int getGroupNum() const { return groupNum_; }
    void setGroupNum(int group) { groupNum_ = group; }
    QCoreLayer* getSlotLayer() const { return slot_; }

    // The flying layout for a slot: one digit per neighbour (up, right, down, left), 1 where it
    // holds a puzzle.
    static std::string flyLayoutName(const engine::Vec2& cell);
    // Two particle systems ("<name>.json" with the frame "<name>.png") at the cell in the level
    // scene's effect layer, removed together 4 s later.
    static void playParticles(const engine::Vec2& cell, const std::string& first, const std::string& second);

private:
    void setMemberVisible(const char* member, bool visible);
    void startFlight(QCoreLayer* piece, QCoreLayer* shadow, const engine::Vec2& carrierCell,
                     std::function<void()> onFilled);
    void land(QCoreLayer* piece, QCoreLayer* shadow);
    static void countDeliveredPiece();

    QCoreLayer* slot_ = nullptr;  // child of the slot object
    int puzzleState_ = STATE_EMPTY;
    int groupNum_ = 0;
};
