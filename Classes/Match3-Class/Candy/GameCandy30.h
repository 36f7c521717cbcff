#pragma once
// The bird nest (kind 30): a block of 2 by 2 cells holding three to five birds of different
// colours. A neighbour match frees the bird of the matched colour, a clearing effect the bird of
// the highest colour; each freed bird counts for goal kind 27. When the last bird is gone the
// block empties. One kind-30 piece stands in each cell; the corner-1 piece (bottom left) shows the
// nest, holds the birds and takes the hits the other three pass on.
//
// Data word: bits 0 to 2 the corner (1 bottom left, 2 top left, 3 top right, 4 bottom right), the
// bits above the bird count.
#include <array>
#include <string>
#include <vector>

#include "Match3-Class/Candy/GameCandy.h"

class QCoreSpine;

class GameCandy30 : public GameCandy {
public:
    static constexpr int32_t kMaxBirds = 5;
    static constexpr float kStartleSeconds = 0.25f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kLeaveSeconds = 1.0f;

    GameCandy30() = default;

    void initUI() override;
    void playInAni(float delay) override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;

    // Whether a dying neighbour of that colour may hit the nest: its corner-1 cell can be hit;
    // the colour is then kept as the nest's hit colour.
    bool canBeatColor(CANDY_COLOR color);
    void setBeatColor(CANDY_COLOR color) { beatColor_ = color; }
    engine::Node* getBeatBird() const { return beatBird_; }
    // The block's centre seen from this cell.
    engine::Vec2 getXBeatPos();
    // The birds left move to the places of their count.
    void currectPos();

    int32_t getCorner() const { return corner_; }
    QCoreSpine* getBird(int32_t color) const;

    // The colours of a nest of n birds, in placement order (n read within 1 to 5).
    static std::vector<int32_t> birdColours(int32_t birds);
    // The places of a nest of n birds, from the corner-1 cell's centre (n within 1 to 5).
    static std::vector<engine::Vec2> birdPlaces(int32_t birds);

private:
    // The cell of the corner-1 piece of this block.
    engine::Vec2 cornerOneCell() const;
    // The four cells of the block, from the corner-1 cell.
    std::array<engine::Vec2, 4> blockCells() const;
    void passHitToCornerOne();
    // The colour whose bird this hit frees; 0 when it frees none.
    int32_t colourToFree();
    void freeBird(int32_t color);
    void leave();
    void playOnNest(const std::string& name, bool loop);

    int32_t corner_ = 1;
    QCoreSpine* bottom_ = nullptr;
    QCoreSpine* top_ = nullptr;
    std::array<QCoreSpine*, 7> birds_{};
    std::array<int32_t, 7> birdAnim_{};
    CANDY_COLOR beatColor_ = CANDY_COLOR_NONE;
    engine::Node* beatBird_ = nullptr;
};
