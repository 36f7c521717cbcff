/*
 * Picks a target cell, flies a node to it and hits it on landing. start() chooses the cell through
 * findTarPos(), stores the landing point in aim_ and puts a fake hit on the piece there. Then
 * either addEfx() runs at once, or playMoveEfx() first plays the slide of two swapped pieces and
 * calls addEfx() 0.25 s later. addEfx() builds the visuals and hands flying_ to missile_, whose
 * callback is land(). target_ and aim_ are set before the flight and read again on landing, so
 * nothing may change them in between.
 */
#include "Match3-Class/Efx/EfxCandyX.h"

#include <cstdlib>
#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandy12.h"
#include "Match3-Class/Candy/GameCandy13.h"
#include "Match3-Class/Candy/GameCandy16.h"
#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/Candy/GameCandy30.h"
#include "Match3-Class/Candy/GameCandy9.h"
#include "Match3-Class/Candy/GameCandy20.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Efx/EfxCandyDieFactory.h"
#include "Match3-Class/Efx/EfxCandySwapShow.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"

namespace {

// Stands for "no cell"; callers test only x against -1, so a real cell must never have that
// column.
const engine::Vec2 kNone(-1, -1);
// Seconds between the launch and the moment the origin cell is set to empty.
constexpr float kReset = 0.25f;
// The X flyer's artwork points up and to the right.
constexpr float kArtworkAngle = 0.785f;

// Returns 0 for a missing piece. The type tests below all start at 1, so callers need no null
// check before comparing, and a cast guarded by a type number never sees null.
int32_t kindOf(GameCandy* piece) { return piece ? piece->getType() : 0; }

// A timer hung on the cell's tile outlives the effect.
void onTile(const engine::Vec2& cell, float delay, const std::string& key, std::function<void()> run) {
    // Without a tile the timer goes to the level scene instead. With neither, the action is
    // dropped and does not run at all.
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(cell);
    engine::Node* tile = grid ? grid->getTile() : nullptr;
    if (tile == nullptr) tile = M3GVar::_lyGame;
    if (tile == nullptr) return;
    tile->scheduleOnce([run](float) { run(); }, delay, key);
}

// The callback holds a copy of the cell and nothing of the effect, so it still works after the
// effect has been removed.
void releaseLater(const engine::Vec2& cell, const std::string& key) {
    onTile(cell, kReset, key, [cell] { CtlGridMap::getInstance()->setState(cell, GRID_STATE_EMPTY); });
}

engine::Vec2 pickOne(const std::vector<engine::Vec2>& cells) {
    // Must come before the draw: with an empty list the upper bound, size minus one, would be -1.
    if (cells.empty()) return kNone;
    return cells[static_cast<size_t>(ZelUtil::randomInt(0, static_cast<int32_t>(cells.size()) - 1))];
}

// Whether the cell's piece or tile is what the goal kind still needs.
bool matchesGoal(WIN_CANDY kind, CtlGrid* grid) {
    // The grid must not be null; scan() guarantees that for its visitors. The casts below rely on
    // the type number naming the piece's real class, so a new case must test the type before it
    // casts.
    GameCandy* piece = grid->getCandy();
    GameTile* tile = grid->getTile();
    const int32_t type = kindOf(piece);
    const int32_t goal = static_cast<int32_t>(kind);
    // Goals 0 to 5 ask for plain pieces by colour, shifted by one: goal 0 wants colour 1 and goal
    // 5 wants colour 6.
    if (goal >= 0 && goal <= 5) return type == 1 && piece->getColor() == goal + 1;
    switch (goal) {
        case 6: return type == 12;
        case 7: return tile && tile->hasPaper();
        case 8: return type == 11 || (type == 9 && !static_cast<GameCandy9*>(piece)->isOpen());
        case 13: return type == 7;
        case 14: return type == 25 && static_cast<GameCandy25*>(piece)->hasSeal();
        case 15: return type == 2 || type == 3;
        case 18: return type == 16 && (!static_cast<GameCandy16*>(piece)->hasBox() ||
                                       static_cast<GameCandy16*>(piece)->isOpen());
        case 19: return type == 5;
        case 21: return type == 17 || (type == 18 && piece->getData() > 0);
        case 23: return type == 20 && static_cast<GameCandy20*>(piece)->getTurkey();
        // Wider than the other cases: any piece on a tile without honey matches as well.
        // findPosByWinType() sorts these from the type 8 pieces afterwards.
        case 24: return type == 8 || (piece && tile && !tile->hasHoney());
        case 26: return type == 15;
        case 27: return type == 30;
        case 31: return type == 29 && piece->canBeatByX();
        case 32: return tile && tile->hasPet();
        default: return false;
    }
}

// Where the flyer lands: the cell's centre, or the centre of the two-by-two block it belongs to
// (a bottle box, a closed ice box, a nest).
engine::Vec2 aimPoint(const engine::Vec2& cell) {
    // The casts depend on the type returned by kindOf(). An open type 13 piece leaves the switch
    // and is aimed at like a single cell.
    GameCandy* piece = CtlGridMap::getInstance()->getCandy(cell);
    switch (kindOf(piece)) {
        case 12: return static_cast<GameCandy12*>(piece)->getXBeatPos();
        case 13:
            if (!static_cast<GameCandy13*>(piece)->isOpen()) return static_cast<GameCandy13*>(piece)->getXBeatPos();
            break;
        case 30: return static_cast<GameCandy30*>(piece)->getXBeatPos();
        default: break;
    }
    return CtlGridMap::getInstance()->getGridPosition(cell);
}

}  // namespace

EfxCandyX::EfxCandyX() = default;

EfxCandyX::~EfxCandyX() = default;

template <class Visit>
void EfxCandyX::scan(Visit visit) const {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    // Both ends are inclusive. Without a tile map the range is columns 0 to 8 and rows 0 to 9,
    // which makes 90 cells.
    const int minX = view ? view->getMapMinX() : 0;
    const int maxX = view ? view->getMapMaxX() : 8;
    const int minY = view ? view->getMapMinY() : 0;
    const int maxY = view ? view->getMapMaxY() : 9;
    CtlGridMap* map = CtlGridMap::getInstance();
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            CtlGrid* grid = map->getCtlGrid(cell);
            // Visitors get a grid that is not null and can still take a fake hit. They need not
            // check either, but the piece and the tile in it may be missing.
            if (grid && grid->canFakeBeat()) visit(cell, grid);
        }
    }
}

// Tries the open goals in random order. Each drawn kind is erased, so it is tried once and the
// loop ends after at most as many rounds as there are goals. With goals 2 and 7 open and no match
// for 7, goal 2 is tried next; if that fails too, the choice falls to findPosByLevel().
engine::Vec2 EfxCandyX::findTarPos() {
    std::vector<WIN_CANDY> kinds = CtlWinCondition::getInstance()->getNeedColWinType();
    while (!kinds.empty()) {
        const size_t index = static_cast<size_t>(std::rand()) % kinds.size();
        const WIN_CANDY kind = kinds[index];
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(index));
        const engine::Vec2 found = findPosByWinType(kind);
        if (found.x != -1) return found;
    }
    return findPosByLevel();
}

engine::Vec2 EfxCandyX::findPosByWinType(WIN_CANDY kind) {
    CtlGridMap* map = CtlGridMap::getInstance();
    IG_TileMap* view = M3GVar::_IG_TileMap;
    const int maxY = view ? view->getMapMaxY() : 9;
    const bool honeyGoal = static_cast<int32_t>(kind) == 24;
    // Asked for the launching cell, not the target, because land() later passes both cells to
    // honeyEffect().
    const bool spreads = map->canInfectHoney(originPos_);
    // Two ranks: a cell from second is used only when first is empty. For goals other than 24
    // everything accepted goes into first.
    std::vector<engine::Vec2> first;
    std::vector<engine::Vec2> second;
    scan([&](const engine::Vec2& cell, CtlGrid* grid) {
        if (!matchesGoal(kind, grid)) return;
        // The cell that matched the goal and the cell to hit can differ, so the checks after the
        // search look at the candidate again rather than at the grid passed in.
        engine::Vec2 candidate = cell;
        GameCandy* piece = grid->getCandy();
        // A penguin is helped by clearing the way below it.
        if (static_cast<int32_t>(kind) == 8 && kindOf(piece) == 11 && !grid->isTileLock()) {
            for (int y = static_cast<int>(cell.y) + 1; y <= maxY; ++y) {
                const engine::Vec2 below(cell.x, static_cast<float>(y));
                CtlGrid* under = map->getCtlGrid(below);
                // Gaps and cells that cannot take another fake hit are skipped, not treated as the
                // end of the column, so the search can reach past them.
                if (under == nullptr || !under->canFakeBeat()) continue;
                GameCandy* there = under->getCandy();
                if (there == nullptr || there->canBeatByX()) {
                    candidate = below;
                    break;
                }
            }
        }
        CtlGrid* chosen = map->getCtlGrid(candidate);
        GameCandy* chosenPiece = chosen ? chosen->getCandy() : nullptr;
        // A locked tile is enough by itself; otherwise there must be a piece that an X can hit. A
        // goal match alone does not make a cell a target.
        const bool accepted = chosen && (chosen->isTileLock() || (chosenPiece && chosenPiece->canBeatByX()));
        if (!accepted) return;
        // For goal 24 a type 8 piece comes first. Other pieces are kept only when the launching
        // cell can spread honey, since a flight from elsewhere would bring the goal nothing.
        if (!honeyGoal || kindOf(chosenPiece) == 8) {
            first.push_back(candidate);
        } else if (spreads) {
            second.push_back(candidate);
        }
    });
    const engine::Vec2 pick = pickOne(first);
    return pick.x != -1 ? pick : pickOne(second);
}

// The fallback when no goal offers a target. Each cell lands in at most one list, and the first
// list that is not empty supplies a random cell. One obstacle among fifty plain candies is
// therefore picked for certain. With all three empty the result is kNone.
engine::Vec2 EfxCandyX::findPosByLevel() {
    std::vector<engine::Vec2> obstacles;
    std::vector<engine::Vec2> specials;
    std::vector<engine::Vec2> candies;
    scan([&](const engine::Vec2& cell, CtlGrid* grid) {
        GameCandy* piece = grid->getCandy();
        const int32_t type = kindOf(piece);
        GameTile* tile = grid->getTile();
        const bool hittable = piece && piece->canBeatByX();
        // The type test must stay on the left, since it protects the cast from other pieces and
        // from null.
        const bool fullIceBox = type == 13 && !static_cast<GameCandy13*>(piece)->isEmpty();
        // A locked tile or a type 27 piece counts without being hittable; the types in the second
        // half must be hittable as well.
        if ((tile && tile->isLock()) || type == 27 ||
            (hittable && (type == 10 || type == 12 || type == 19 || type == 25 || type == 26 || type == 28 || fullIceBox))) {
            obstacles.push_back(cell);
        } else if (hittable && type >= 2 && type <= 5) {
            specials.push_back(cell);
        } else if (hittable && type == 1) {
            candies.push_back(cell);
        }
    });
    for (const auto* list : {&obstacles, &specials, &candies}) {
        if (!list->empty()) return pickOne(*list);
    }
    return kNone;
}

// Returns the end point first, then two control points built from the vector d and its right-hand
// perpendicular (d.y, -d.x), so the bend grows with the distance. Upwards from (0, 0) to (0, 100)
// the control points are (30, 50) and (100, 200).
engine::BezierConfig EfxCandyX::getBezierConfig(const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 d = to - from;
    if (to.y > from.y) {
        return {to, from + engine::Vec2(0.5f * d.x + 0.3f * d.y, 0.5f * d.y - 0.3f * d.x), to + engine::Vec2(d.x + d.y, d.y - d.x)};
    }
    // A level or downward flight first swings backwards. From (0, 100) to (0, 0) the control
    // points are (-30, 230) and (-70, 30), so the flyer rises before it drops.
    return {to, from + engine::Vec2(-1.3f * d.x + 0.3f * d.y, -1.3f * d.y - 0.3f * d.x),
            to + engine::Vec2(-0.3f * d.x + 0.7f * d.y, -0.3f * d.y - 0.7f * d.x)};
}

void EfxCandyX::start(const s_candy_mes& first, const s_candy_mes& second) {
    // Both pieces must be stored before the other start() runs: it reads second_ to tell a
    // combination from a lone X, whose second_.x stays at -1.
    first_ = first;
    second_ = second;
    start(engine::Vec2(first.x, first.y), static_cast<CANDY_COLOR>(first.color));
}

void EfxCandyX::start(const engine::Vec2& cell, CANDY_COLOR color) {
    CtlGridMap* map = CtlGridMap::getInstance();
    setPosition(map->getGridPosition(cell));
    originPos_ = cell;
    color_ = color;
    target_ = findTarPos();
    if (target_.x == -1) {
        if (!ignoreChangeState_) releaseLater(originPos_, "EfxCandyX_Start_Nor1");
        // The partner of a combination was hit without giving its cell back: release it too.
        if (second_.x != -1) releaseLater(engine::Vec2(second_.x, second_.y), "EfxCandyX_Start_spe");
        removeFromParent();
        return;
    }
    // Taken once, before the flight; a piece that moves afterwards does not change the landing
    // point.
    aim_ = aimPoint(target_);
    // A target chosen for its locked tile may hold no piece, and then there is nothing to mark.
    if (map->getCandy(target_)) map->fakeBeat(target_);
    if (playMove_) {
        playMoveEfx();
    } else {
        addEfx(cell, color);
    }
    reduceEfxCounter();
}

void EfxCandyX::playMoveEfx() {
    CtlAudioMgr::getInstance()->playEffect("sound_begin_candy_4_2.mp3", 100);
    // Rows grow downwards; the board passes the dragged piece first, at the cell it moved to.
    const char* timeline = "heng_zuo";
    engine::Vec2 offset(45, 0);
    bool firstInSp1 = true;
    // In a vertical swap sp1 is the upper piece whichever way the drag went, and the offset points
    // from the first cell towards the second. With first at row 5 and second at row 4, above is
    // true, the offset is +45 and second_ goes into sp1.
    if (dir_ == ZEL_DIR_UP || dir_ == ZEL_DIR_DOWN) {
        const bool above = second_.y < first_.y;
        timeline = above ? "shu_xia" : "shu_shang";
        offset = above ? engine::Vec2(0, 45) : engine::Vec2(0, -45);
        firstInSp1 = !above;
    } else if (second_.x < first_.x) {
        timeline = "heng_you";
        offset = engine::Vec2(-45, 0);
    } else if (dir_ == ZEL_DIR_LEFT) {
        firstInSp1 = false;
    }
    EfxCandySwapShow::playRow(this, "efxCrush_L_move3.ccbi", timeline, offset, firstInSp1 ? first_ : second_,
                              firstInSp1 ? second_ : first_);
    if (M3GVar::_lyGame) {
        M3GVar::_lyGame->shakePlay(efxType_ == EFX_TYPE_X_BOMB ? SHAKE_TYPE_CANDY4_5 : SHAKE_TYPE_CANDY4_2_3);
    }
    scheduleOnce([this](float) {
        // Either piece may be the X. If a stripe was dragged onto an X, first_ is the stripe and
        // the flyer takes the colour of second_.
        const CANDY_COLOR colour = static_cast<CANDY_COLOR>(first_.type == CANDY_TYPE_X ? first_.color : second_.color);
        addEfx(engine::Vec2(first_.x, first_.y), colour);
        const engine::Vec2 one(first_.x, first_.y);
        const engine::Vec2 two(second_.x, second_.y);
        // Captures the two cells by value and not the effect, which may be gone when the timer
        // fires. Both cells become empty 0.25 s after the flyer is set up, half a second after the
        // slide began.
        onTile(one, kReset, "EfxCandyX_Start_spe", [one, two] {
            CtlGridMap::getInstance()->setState(one, GRID_STATE_EMPTY);
            CtlGridMap::getInstance()->setState(two, GRID_STATE_EMPTY);
        });
    }, 0.25f, "candyX_bigMove_end");
}

void EfxCandyX::addEfx(const engine::Vec2& cell, CANDY_COLOR color) {
    if (QCoreLayer* glow = QCoreLayer::Layer("Candy_Die_4_di.ccbi")) {
        glow->iPlayAnim("in");
        addChild(glow);
    }
    // The missile moves this plain node, so the effect node itself keeps its place and the glow
    // stays at the origin.
    flying_ = engine::Node::create();
    addChild(flying_);
    colourLayer_ = CtlGamePool::getInstance()->getLayoutLayer("Candy_Die_4_" + std::to_string(color) + ".ccbi", false);
    if (colourLayer_) flying_->addChild(colourLayer_, 1);
    const char* opening = "open_in1";
    EFX_TYPE followUp = EFX_TYPE_NONE;
    // Chooses the opening animation and what starts on landing. EFX_TYPE_X_H, for example, plays
    // open_in2 and later starts EFX_TYPE_H. EFX_TYPE_X_X changes only the opening and carries
    // nothing.
    switch (efxType_) {
        case EFX_TYPE_X_H: opening = "open_in2"; followUp = EFX_TYPE_H; break;
        case EFX_TYPE_X_V: opening = "open_in2"; followUp = EFX_TYPE_V; break;
        case EFX_TYPE_X_BOMB: opening = "open_in3"; followUp = EFX_TYPE_BOMB; break;
        case EFX_TYPE_X_X: opening = "open_in4"; break;
        default: break;
    }
    CtlAudioMgr::getInstance()->playEffect("sound_begin_candy_4.mp3", 0);
    if (colourLayer_ && color >= CANDY_COLOR_1 && color <= CANDY_COLOR_6) colourLayer_->iPlayAnim(opening);
    if (!ignoreChangeState_) releaseLater(originPos_, "EfxCandyX_Start_Nor2");
    missile_ = std::make_unique<MissleLaunch>();
    // Capturing this is possible because the effect owns the missile through missile_.
    missile_->setCallback([this, followUp, color] { land(followUp, color); });
    const std::string key = "EfxCandyX_flying" + engine::floatToString(cell.x) + engine::floatToString(cell.y);
    scheduleOnce([this, cell, color](float) {
        setLocalZOrder(ZORDER_IN_LYEFX_RAINBOW_LIGHT);
        engine::Node* layer = getParent();
        // aim_ is in the parent's coordinates, but flying_ is a child of this node. With the
        // effect at (100, 200), unscaled and unrotated, an aim of (300, 500) becomes (200, 300).
        const engine::Vec2 aim = layer ? convertToNodeSpace(layer->convertToWorldSpace(aim_)) : aim_;
        missile_->start(flying_, kArtworkAngle, aim, cell, efxType_ == EFX_TYPE_X, color);
    }, 0, key);
}

void EfxCandyX::land(EFX_TYPE followUp, CANDY_COLOR color) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* grid = map->getCtlGrid(target_);
    // Asked again because the board may have changed during the flight. If the cell cannot be hit
    // now, the carried sweep or blast does not start either; only the landing visuals play.
    if (grid && grid->canBeat()) {
        map->honeyEffect(originPos_, target_);
        beatObj(target_, kNoHitPos);
        if (followUp != EFX_TYPE_NONE) {
            if (EfxCandyDie* effect = EfxCandyDieFactory::create(followUp)) {
                // The new effect gets its level and the flag before start(), so that they are in
                // place when it begins.
                effect->setEfxLevel(efxLevel_);
                effect->setFlyWithCandyX();
                effect->start(target_, color);
            }
        }
    }
    // The boom layer hangs on the level's effect layer, not on this node, so it has to be removed
    // here explicitly before the effect finishes.
    auto done = [this](float) {
        if (boom_) boom_->removeFromParent();
        boom_ = nullptr;
        finishAni();
    };
    boom_ = CtlGamePool::getInstance()->getLayoutLayer("Candy_Die_4_0.ccbi", false);
    if (boom_ && M3GVar::_lyGame) {
        boom_->setPosition(aim_);
        M3GVar::_lyGame->addChildToLyEfx(boom_, ZORDER_IN_LYEFX_EFX);
        boom_->iPlayAnim("boom", done, "EfxCandyX_boom");
    } else {
        // Without the animation the end is still scheduled, not called directly, so the effect
        // does not finish while land() is still running.
        scheduleOnce(done, 0, "EfxCandyX_boom");
    }
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_4.mp3", 0);
    // The flyer's picture goes at impact, while the effect itself stays until the boom has ended.
    if (colourLayer_) {
        colourLayer_->removeFromParent();
        colourLayer_ = nullptr;
    }
}
