/*
 * Chooses the road picture for one cell from two directions: the side it is entered from, found in
 * the neighbours' level words, and the way it leaves, given as its data. objInit works out both,
 * looks up picture and rotation and stores them, because playHorseRoadLight later builds its
 * timeline name from the same values.
 */
#include "Match3-Class/Tile/TileObjHorseRoad.h"

#include <array>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr int kZOrder = 20;
constexpr float kFadeSeconds = 0.5f;

// Rows: the side entered from (0 start, 1 above, 2 below, 3 left, 4 right); columns: the
// direction left in (0 end, 1 up, 2 down, 3 left, 4 right).
const std::array<std::array<TileObjHorseRoad::Look, 5>, 5> kLooks{{
    {{{"origin", 0}, {"origin", 180}, {"origin", 0}, {"origin", 90}, {"origin", -90}}},
    {{{"origin", 180}, {"line", 180}, {"line", 0}, {"angle", 90}, {"angle", 180}}},
    {{{"origin", 0}, {"line", 180}, {"line", 0}, {"angle", 0}, {"angle", -90}}},
    {{{"origin", 90}, {"angle", 90}, {"angle", 0}, {"line", 90}, {"line", -90}}},
    {{{"origin", -90}, {"angle", 180}, {"angle", -90}, {"line", 90}, {"line", -90}}},
}};

// A neighbour (dx, dy), the direction its road must have to point here, and the side of this
// cell it then enters from; checked in this order.
struct Inbound {
    int dx, dy, pointingDir, prevDir;
};
constexpr std::array<Inbound, 4> kInbound{{
    {0, -1, 2, 1},  // above, leaving down: enters from above
    {0, 1, 1, 2},   // below, leaving up
    {-1, 0, 4, 3},  // left, leaving right
    {1, 0, 3, 4},   // right, leaving left
}};

}  // namespace

// Three bits of the tile word can hold 5 to 7, which would index past the table, so such
// directions get a default Look. Entering from the left (3) and leaving up (1) gives "angle"
// turned by 90.
TileObjHorseRoad::Look TileObjHorseRoad::lookFor(int prevDir, int roadDir) {
    if (prevDir < 0 || prevDir > 4 || roadDir < 0 || roadDir > 4) return {};
    return kLooks[prevDir][roadDir];
}

std::string TileObjHorseRoad::lightTimeline(const std::string& variant, int prevDir, int roadDir) {
    std::string name = variant + " copy";
    const bool roadEnd = variant == "origin" && roadDir == 0;
    // These four turns take the second light timeline: from above to the left plays "angle copy
    // copy", from above to the right just "angle copy".
    const bool outerTurn = variant == "angle" && ((prevDir == 1 && roadDir == 3) || (prevDir == 2 && roadDir == 4) ||
                                                  (prevDir == 3 && roadDir == 2) || (prevDir == 4 && roadDir == 1));
    if (roadEnd || outerTurn) name += " copy";
    return name;
}

// Reads the level's words instead of neighbouring tile objects, so the answer does not depend on
// which tiles have been built. The first neighbour that points here wins; 0 means none does.
int TileObjHorseRoad::findPrevDir() const {
    const int32_t* words = CtlLevelData::getInstance()->getTileMap();
    for (const Inbound& in : kInbound) {
        const int x = static_cast<int>(logicPos_.x) + in.dx;
        const int y = static_cast<int>(logicPos_.y) + in.dy;
        // The map is 9 wide and 10 high, stored row by row, so (4, 2) is word 22. Without the x
        // test, x = -1 would read the last cell of the row before.
        if (x < 0 || x >= 9 || y < 0 || y >= 10) continue;
        const auto word = static_cast<uint32_t>(words[y * 9 + x]);
        if ((word & TileAttr::HORSE_ROAD) && static_cast<int>((word >> 29) & 7) == in.pointingDir) return in.prevDir;
    }
    return 0;
}

void TileObjHorseRoad::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_HORSE_ROAD;
    placeInCandyLayer(kZOrder);
    road_ = layoutLayerOrEmpty("Candy_24_di");
    if (road_ != nullptr) addChild(road_);
    roadDir_ = data;

    prevDir_ = findPrevDir();
    const Look look = lookFor(prevDir_, roadDir_);
    roadVariant_ = look.variant;
    rotation_ = look.rotation;
    // No road leads into this cell, so it is the start. This runs before the null check below, so
    // the start is reported even when the layout is missing.
    if (prevDir_ == 0) CtlCandy23::getInstance()->setStartRoadPos(logicPos_);
    if (road_ == nullptr) return;
    road_->setRotation(rotation_);
    road_->iPlayAnim(roadVariant_);
}

void TileObjHorseRoad::playHorseRoadLight() {
    if (road_ != nullptr) road_->iPlayAnim(lightTimeline(roadVariant_, prevDir_, roadDir_));
}

// Fades the road layer alone, in place of the base class's fade of the whole object.
void TileObjHorseRoad::playOutAni(float delay) {
    if (road_ == nullptr) return;
    road_->stopAllActions();
    road_->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFadeSeconds)));
}
