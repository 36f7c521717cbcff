#pragma once
// The bottle box (kind 12): a closed box over a block of 2 by 2 cells holding up to seven bottles.
// The first hit opens it; each further hit breaks a bottle and counts one item of goal kind 6 at
// once (no flight); the last bottle clears the four cells. One kind-12 piece stands in each cell;
// the corner-1 piece (bottom left) draws the box and keeps its state, the others pass their hits
// on to it.
//
// Data word as the level gives it: bits 0 to 2 the corner (1 bottom left, 2 top left, 3 top right,
// 4 bottom right), the bits above the box's hit count (one more than its bottles). initUI keeps
// the hit count alone: the data word is then the hits left.
#include <array>
#include <string>
#include <vector>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreLayer;

class GameCandy12 : public GameCandy {
public:
    static constexpr int32_t kMaxHits = 8;
    static constexpr float kBusySeconds = 0.25f;

    GameCandy12() = default;

    void initUI() override;
    void playInAni(float delay) override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;

    // Corner of the block: 1 bottom left, 2 top left, 3 top right, 4 bottom right.
    int32_t getSquareDir() const { return corner_; }
    // The block's centre seen from this cell.
    engine::Vec2 getXBeatPos();

    bool isOpened() const { return opened_; }
    const std::vector<int32_t>& getBottleDesigns() const { return designs_; }
    size_t getBottleCount() const { return bottles_.size(); }

    // The bottle layouts, the particles of each design and the three arrangements of designs.
    static const std::vector<std::string>& layoutNameArr();
    static std::string ptName(int32_t design);
    static const std::vector<std::vector<int32_t>>& nameIndexArr();
    static const std::vector<engine::Vec2>& indexPos();

private:
    engine::Vec2 cornerOneCell() const;
    void buildBottles();
    void open();
    void breakBottle(int32_t slot);
    void breakLastBottle(QCoreLayer* bottle);
    std::array<engine::Vec2, 4> blockCells() const;
    // Idempotent: the cells are emptied once.
    void emptyBlock();

    Recorded<int32_t> corner_{recordStamp_, 1};
    QCoreLayer* main_ = nullptr;
    QCoreLayer* openOverlay_ = nullptr;
    bool opened_ = false;
    bool blockEmptied_ = false;
    std::vector<QCoreLayer*> bottles_;
    std::vector<int32_t> designs_;
};
