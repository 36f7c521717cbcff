#pragma once
// The corner rules shared by the board's two outline builders. A region cell looks at its eight
// neighbours and puts pieces of two 3 x 3 textures (inner 0-8, outer 9-17, row by row from the
// top-left) on its four corners; a piece on a vertex shared with neighbouring region cells is
// recorded with them too. Rules run in table order: the shared ones, then those of the mode.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace palace_rules {

// Corner slots of a cell.
enum Corner : int { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

// The vertex of a corner, from the cell's screen position (screen y grows upwards).
inline engine::Vec2 cornerOffset(int corner) {
    static const std::array<engine::Vec2, 4> offsets{
        engine::Vec2(-45, 45), engine::Vec2(45, 45), engine::Vec2(-45, -45), engine::Vec2(45, -45)};
    return offsets[static_cast<size_t>(corner)];
}

// Whether each neighbour belongs to the region ("up" is the row above, y - 1).
struct Neighbours {
    bool u, d, l, r, ul, ur, dl, dr;
};

template <typename Query>
Neighbours readNeighbours(int x, int y, Query&& in) {
    auto at = [&](int dx, int dy) { return in(engine::Vec2(static_cast<float>(x + dx), static_cast<float>(y + dy))); };
    return {at(0, -1), at(0, 1), at(-1, 0), at(1, 0), at(-1, -1), at(1, -1), at(-1, 1), at(1, 1)};
}

// Another cell meeting at the same vertex: its offset and the corner slot the vertex is there.
struct Share {
    int dx, dy, corner;
};

// Piece kind of the bottom edge, drawn at random between two looks.
inline constexpr int BOTTOM_EDGE = -1;

struct Rule {
    bool (*holds)(const Neighbours&);
    int corner;
    int piece;  // BOTTOM_EDGE: 10 when rand() is odd, else 7
    bool needsFreeSlot;
    std::vector<Share> shares;
};

// The rules of one mode (false: the board border's diagonal crossings; true: each cell closes
// its own convex corners), the shared ones first.
const std::vector<Rule>& rulesFor(bool mode);

// The piece kind a rule makes now (the bottom edge draws rand()).
int pieceOf(const Rule& rule);

inline bool onBoard(int x, int y) { return x >= 0 && x < 9 && y >= 0 && y < 10; }

// Lays the pieces of one cell: each rule that holds for its neighbours, and finds its corner slot
// free where it needs one, makes a piece that is recorded in every board cell sharing it.
// slotTaken(corner), make(corner, kind) -> piece or null, record(x, y, corner, piece).
template <class SlotTaken, class Make, class Record>
void layCell(int x, int y, const Neighbours& n, bool mode, SlotTaken&& slotTaken, Make&& make, Record&& record) {
    for (const Rule& rule : rulesFor(mode)) {
        if (!rule.holds(n)) continue;
        if (rule.needsFreeSlot && slotTaken(rule.corner)) continue;
        auto* piece = make(rule.corner, pieceOf(rule));
        if (piece == nullptr) continue;
        for (const Share& share : rule.shares) {
            if (onBoard(x + share.dx, y + share.dy)) record(x + share.dx, y + share.dy, share.corner, piece);
        }
    }
}

}  // namespace palace_rules
