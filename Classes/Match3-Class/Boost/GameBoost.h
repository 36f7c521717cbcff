#pragma once
// A free boost: turns one plain candy of the starting board into a special candy of the same
// colour. Used as a plain node (no layout file) that lives as a child of the free-boost effect
// until it has been applied. Engine thread only.
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Geometry.h"

class GameCandy;

class GameBoost : public QCoreLayer {
public:
    // The cell to change; (-1, -1) for none.
    virtual engine::Vec2 findEffectPos();
    virtual void useBoostInPos(const engine::Vec2& cell);
    virtual void setBoostColor(CANDY_COLOR color) { color_ = color; }

    BOOST_TYPE getBoostType() const { return type_; }
    CANDY_COLOR getBoostColor() const { return color_; }

    // A random piece of one of the kinds (and of the colour unless it is 0) on an unlocked tile
    // of the board's used rectangle; null when there is none.
    static GameCandy* randomFindCandy(const std::vector<CANDY_TYPE>& types, CANDY_COLOR color);

protected:
    GameBoost() = default;

    // A plain candy of the boost's colour, else of any colour.
    engine::Vec2 findPlainCandyCell() const;
    // Replaces the piece in the cell by a special of the kind with the piece's colour and plays
    // the change effect's timeline over it.
    void changeCandy(const engine::Vec2& cell, CANDY_TYPE special, const char* timeline);

    BOOST_TYPE type_ = BOOST_TYPE_NONE;
    CANDY_COLOR color_ = CANDY_COLOR_NONE;
};
