#pragma once
// The ice box (kind 13): a closed box over a block of 2 by 2 cells, each cell a compartment of ice
// holding a frozen candy. The first hit opens the box; after that a hit on a cell breaks its ice
// and the frozen candy jumps out onto a plain candy elsewhere on the board and takes its place.
// When its four compartments are empty the box breaks and leaves four empty cells. It counts
// toward no goal.
//
// Data word: the compartment index 0 to 3, so the corner is data + 1 (1 bottom left, 2 top left,
// 3 top right, 4 bottom right). The corner-1 piece draws the box and keeps its opening; each piece
// keeps its own compartment's flags and frozen candy.
#include <array>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy13 : public GameCandy {
public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kFreeSeconds = 0.1f;
    static constexpr float kLandedScale = 1.0f;
    static constexpr float kJumpScale = 1.2f;

    GameCandy13() = default;

    void initUI() override;
    void playInAni(float delay) override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void showDeadEfx() override {}

    int32_t getCorner() const { return corner_; }
    void openBox() { open_ = true; }
    bool isOpen() const { return open_; }
    bool isEmpty() const { return empty_; }
    // The box layout; null on corners 2 to 4.
    QCoreLayer* getLayoutNode() const { return main_; }
    // The block's centre seen from this cell.
    engine::Vec2 getXBeatPos();

    // Stores the frozen candy of this compartment and shows its picture in the box.
    void initIceCandy(const s_candy_mes& message);
    // The frozen candy as stored, with the colour its picture drew.
    const s_candy_mes& getIceCandyMes() const { return ice_; }
    // The cell the freed candy jumps to: a plain candy in a cell that can take a fake hit and is
    // not locked, drawn at random; a frozen penguin keeps to the rows down to the box's own when
    // they hold one. (-1, -1) when no cell qualifies.
    engine::Vec2 findTarPos() const;
    // The jump's length over a distance in cells.
    static float jumpSeconds(float cells) { return 0.4f + 0.05f * cells; }

private:
    engine::Vec2 cornerOneCell() const;
    // The box pieces in the block's cells in corner order; null where a cell holds none.
    std::array<GameCandy13*, 4> blockPieces() const;
    // This corner's compartment layout "ice<corner>" in the corner-1 piece's box layout.
    QCoreLayer* compartment() const;
    void passHitToCornerOne();
    void open();
    void strike();
    void freeCompartment();
    void breakBox(const std::array<GameCandy13*, 4>& pieces);
    void jumpOut(const engine::Vec2& target);

    int32_t corner_ = 1;
    QCoreLayer* main_ = nullptr;         // corner 1 only
    QCoreLayer* openOverlay_ = nullptr;  // corner 1 only, on the piece layer
    bool open_ = false;
    bool struck_ = false;
    bool empty_ = false;
    s_candy_mes ice_{-1, -1, 0, 0, 0};
};
