/*
 * Answers where a two-by-two block lies from a single cell and corner number; a number outside 2
 * to 4 counts as corner 1.
 */
#include "Match3-Class/Candy/BlockCorner.h"

#include "Match3-Class/Common/Utils/ZelUtil.h"

engine::Vec2 BlockCorner::cornerOneCell(const engine::Vec2& cell, int32_t corner) {
    switch (corner) {
        case 2: return ZelUtil::down(cell);
        case 3: return ZelUtil::downLeft(cell);
        case 4: return ZelUtil::left(cell);
        default: return cell;
    }
}

// Points grow upwards while rows grow downwards, so top corners need a negative y.
engine::Vec2 BlockCorner::centreOffset(int32_t corner) {
    switch (corner) {
        case 2: return {45, -45};
        case 3: return {-45, -45};
        case 4: return {-45, 45};
        default: return {45, 45};
    }
}

std::array<engine::Vec2, 4> BlockCorner::cells(const engine::Vec2& one) {
    return {one, ZelUtil::up(one), ZelUtil::upRight(one), ZelUtil::right(one)};
}
