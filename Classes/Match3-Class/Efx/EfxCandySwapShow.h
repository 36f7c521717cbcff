#pragma once
// The short animation in which two swapped specials meet before their combination goes off: a
// pooled layer with the sprites "sp1_1" and "sp2_1", each showing one of the two pieces by the
// frame "efx_" + kind + "_" + colour + "_base.png", placed on the border between the two cells
// and playing the timeline of the swap's direction. Each combination family has its own table.
#include <array>
#include <string>

#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Common/ZelDir.h"
#include "engine/base/Geometry.h"

class QCoreLayer;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class EfxCandySwapShow {
public:
    // What one swap direction shows.
    struct Row {
        const char* timeline;
        engine::Vec2 offset;  // from the centre of the first record's cell, board points
        bool firstInSp1;      // "sp1_1" shows the first record, else the second
    };
    // Rows for the directions up, down, left, right (ZEL_DIR 1 to 4).
    using Table = std::array<Row, 4>;

    // The table of the stripe and bomb combinations.
    static const Table kCrossTable;

    // Takes the layout from the pool, adds it to the parent, shows the two records and plays the
    // direction's timeline; null when the pool has no layer. A direction outside 1 to 4 shows the
    // pieces at the centre and plays nothing.
    static QCoreLayer* play(engine::Node* parent, const std::string& file, ZEL_DIR dir, const s_candy_mes& first,
                            const s_candy_mes& second, const Table& table = kCrossTable);

    // The same with the row and the two pieces already chosen.
    static QCoreLayer* playRow(engine::Node* parent, const std::string& file, const char* timeline,
                               const engine::Vec2& offset, const s_candy_mes& inSp1, const s_candy_mes& inSp2);

    static std::string frameName(int32_t kind, int32_t color);
    // Shows the named frame: from the sprite-frame cache, else the picture of that name.
    static void showFrame(engine::Sprite* sprite, const std::string& name);
};
