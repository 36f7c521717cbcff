/*
 * Builds a level's board on scene entry, plays its fades and drives it each frame once play
 * begins. Entry resets the controllers, measures the used cells, then places tiles, pieces, spawn
 * points and portals in that order, since later steps look up what earlier ones stored in
 * CtlGridMap. The board stays hidden until lyGameTipFinish leads through the scene animation to
 * the radial fade-in; the boost step after it leads to startUpdate. From there update steps
 * CtlGridMap and then the play record. Input is locked from entry until startUpdate, or until exit
 * if play never starts.
 */
#include "Match3-Class/UI/IG_TileMap.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandy13.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/Controller/CtlCandy13.h"
#include "Match3-Class/Controller/CtlCandy15.h"
#include "Match3-Class/Controller/CtlCandy16.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Controller/CtlCandy18.h"
#include "Match3-Class/Controller/CtlCandy20.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Controller/CtlCandy25.h"
#include "Match3-Class/Controller/CtlCandy27.h"
#include "Match3-Class/Controller/CtlCandy9.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlCandyReroll.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlTileObjCurtain.h"
#include "Match3-Class/Controller/CtlTileObjHoney.h"
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/TileEdgeBuilder.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObj.h"
#include "Match3-Class/UI/IG_TileMapLoader.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/IG_BoostCandyEfx.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/DelayedFade.h"
#include "engine/actions/DelayedFades.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/DrawNode.h"

namespace {

constexpr const char* kTag = "IG_TileMap";
constexpr const char* kTipFinishKey = "IG_TileMap_lyGameTipFinish";
constexpr const char* kSceneInKey = "fsdxxxx";
constexpr int32_t kTileExistBit = 0x1;
constexpr int32_t kTileIceBoxBit = 0x40;   // kind-13 box compartment, index in bits 25 and 26
constexpr int32_t kTileIceBlockBit = 0x200; // kind-28 ice block, layers - 1 in bit 24
constexpr int32_t kSelectMarkerZ = 999;
// The starting board is drawn again until a swap can match, but not for ever.
constexpr int kMaxStartDraws = 20;
// Seconds of delay per cell of distance: a cell 3 columns and 4 rows from the centre is 5 cells
// off, so it starts after 0.5 s on entry and, with the step below, after 0.75 s on exit.
constexpr float kInDelayStep = 0.1f;
constexpr float kOutDelayStep = 0.15f;
constexpr float kPalaceFade = 0.5f;

// With an empty table both ends are equal, so find returns the end pointer and no kind counts as
// coloured.
bool isColoredKind(CANDY_TYPE type) {
    const int32_t count = hascolor_candy_array_len();
    return std::find(HASCOLOR_CANDY_ARRAY, HASCOLOR_CANDY_ARRAY + count, type) != HASCOLOR_CANDY_ARRAY + count;
}

}  // namespace

// --- Construction ----------------------------------------------------------------------------

IG_TileMap::IG_TileMap() : edgeBuilder_(std::make_unique<TileEdgeBuilder>()) { M3GVar::_IG_TileMap = this; }

IG_TileMap::~IG_TileMap() {
    // A newer view may be constructed before this one is destroyed; the global then already points
    // to the newer one and must be left alone.
    if (M3GVar::_IG_TileMap == this) M3GVar::_IG_TileMap = nullptr;
}

IG_TileMap* IG_TileMap::create() {
    auto* view = new (std::nothrow) IG_TileMap();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    // Also reached with a null view when the allocation fails; deleting null does nothing. After a
    // failed init the destructor takes back the global pointer the constructor set.
    delete view;
    return nullptr;
}

bool IG_TileMap::init() { return QCoreLayer::init(); }

IG_TileMap* IG_TileMap::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("IG_TileMap", IG_TileMapLoader::create());
    if (IG_TileMap* view = readLayer<IG_TileMap>("IG_TileMap", library, true)) return view;
    // A view made this way has no layout layers; onEnter fills in all four through ensureLayer, so
    // the board can still be built.
    return create();
}

bool IG_TileMap::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    const bool handled = QCoreLayer::onAssignLayoutMember(target, memberName, node);
    if (!handled) return false;
    const std::pair<const char*, engine::Node**> layers[] = {
        {"lyTouch", &lyTouch_}, {"lyEdge", &lyEdge_}, {"lyCandy", &lyCandy_}, {"lyStaticObj", &lyStaticObj_}};
    for (const auto& [name, member] : layers) {
        // The first node with a given name wins; a later one finds the member set and is ignored.
        // A name the base class accepted but the table lacks still returns true.
        if (memberName == name && *member == nullptr) *member = node;
    }
    return true;
}

engine::Node* IG_TileMap::ensureLayer(engine::Node*& member, const char* name) {
    if (member) return member;
    engine::Log::format(engine::LogLevel::Error, kTag, "assertion: the layout has no member \"%s\"", name);
    // The member is a reference, so the replacement lands in the caller's field and later calls
    // return it without logging again. It has no size yet; onEnter sets that.
    member = engine::Node::create();
    member->setName(name);
    addChild(member);
    return member;
}

// --- Scene entry and exit --------------------------------------------------------------------

void IG_TileMap::onEnter() {
    QCoreLayer::onEnter();
    // The board is built out of sight; doInAction shows it again when the fade-in starts.
    setVisible(false);
    const engine::Size layerSize(kColumns * kCellSize, kRows * kCellSize);
    for (auto [member, name] : {std::pair{&lyEdge_, "lyEdge"}, std::pair{&lyCandy_, "lyCandy"},
                                std::pair{&lyTouch_, "lyTouch"}, std::pair{&lyStaticObj_, "lyStaticObj"}}) {
        ensureLayer(*member, name)->setContentSize(layerSize);
    }
    // After the loop above lyTouch_ exists, whether it came from the layout or from ensureLayer.
    attachTouchListener();

    resetControllersOnEnter();
    // Set after resetControllersOnEnter, because that initialises CtlGameInput again. startUpdate
    // lifts the lock and has to name the same INPUT_CONTROL_GAME_FIRST_START reason.
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_FIRST_START);
    // Hands the centring offset to the map before any tile or piece is made, since createCandy
    // asks the map for positions.
    layoutMap();
    initTileLayer();
    CtlTileObjPuzzle::getInstance()->init();
    CtlTileObjPuzzle::getInstance()->build(lyCandy_);
    CtlTileObjCurtain::getInstance()->init();
    CtlCandy27::getInstance()->init();
    initCandyLayer();
    initMapObj();
    // Has to follow initCandyLayer, which registers each kind-13 box with this controller through
    // addCandy.
    CtlCandy13::getInstance()->initIceCandy();
    CtlCandy15::getInstance()->init();
    CtlCandy18::getInstance()->init();
    CtlCandy18::getInstance()->build(lyCandy_);
    // Both hide calls wait until the starting pieces are on the board; earlier there would be none
    // to hide.
    CtlTileObjPuzzle::getInstance()->hideCandy();
    CtlTileObjCurtain::getInstance()->hideCandy();

    // The marker is read once and kept if the view enters a scene again. It stays null when its
    // layout cannot be had, and the board then works without it.
    if (!selectMarker_) {
        selectMarker_ = layoutLayerOrEmpty("efxSelectGrid");
        if (selectMarker_) lyCandy_->addChild(selectMarker_, kSelectMarkerZ);
    }
    if (selectMarker_) selectMarker_->setVisible(false);
    // The grid map was initialised again above, so a cell pointer kept from an earlier entry must
    // not survive.
    selected_ = nullptr;

    CtlCandy23::getInstance()->init();
    // Raised only now so that listeners find the tiles, pieces, spawn points and portals in place.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_START_LEVEL, nullptr);
    CtlLevelRecord::getInstance()->init(M3GVar::_lvId);
}

// The per-level controllers start in this order; the kinds' controllers read the level before
// the board is laid out, so the starting pieces register with a fresh controller.
void IG_TileMap::resetControllersOnEnter() {
    CtlGameLose::getInstance()->init();
    // layoutMap asks this map which cells exist, so it must be initialised before the board is
    // measured.
    CtlGridMap::getInstance()->init();
    CtlSpawnRate::getInstance()->init();
    CtlCandyIdel::getInstance()->init();
    CtlCandyReroll::getInstance()->init();
    CtlGameInput::getInstance()->init();
    CtlCandyFilbert::getInstance()->init();
    CtlCandy9::getInstance()->init();
    CtlCandyDoughnut::getInstance()->init();
    CtlCandy13::getInstance()->init();
    CtlCandy16::getInstance()->init();
    CtlCandy17::getInstance()->init();
    CtlCandy20::getInstance()->init();
    CtlCandy25::getInstance()->init();
    CtlMoveLimit::getInstance()->init();
    CtlTileObjHoney::getInstance()->init();
    CtlGamePool::getInstance()->initWithLevelSpec();
}

void IG_TileMap::onExit() {
    QCoreLayer::onExit();
    endControllersOnExit();
}

// Besides controllers started in resetControllersOnEnter, this ends those onEnter starts itself,
// such as CtlCandy15, CtlCandy18 and CtlCandy23.
void IG_TileMap::endControllersOnExit() {
    CtlGameLose::getInstance()->exit();
    CtlGridMap::getInstance()->exit();
    CtlSpawnRate::getInstance()->exit();
    CtlCandyIdel::getInstance()->exit();
    CtlGameInput::getInstance()->exit();
    CtlCandyFilbert::getInstance()->exit();
    CtlCandy9::getInstance()->exit();
    CtlCandyDoughnut::getInstance()->exit();
    CtlCandy13::getInstance()->exit();
    CtlCandy15::getInstance()->exit();
    CtlCandy16::getInstance()->exit();
    CtlCandy17::getInstance()->exit();
    CtlCandy20::getInstance()->exit();
    CtlCandy25::getInstance()->exit();
    CtlMoveLimit::getInstance()->exit();
    CtlTileObjHoney::getInstance()->exit();
    CtlGamePool::getInstance()->cleanLevelSpec();
    // Releases the lock onEnter took, for a level that is left before startUpdate could do so.
    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_FIRST_START);
    CtlCandy23::getInstance()->exit();
    CtlTileObjPuzzle::getInstance()->exit();
    CtlTileObjCurtain::getInstance()->exit();
    CtlCandy27::getInstance()->exit();
    CtlCandy18::getInstance()->exit();
}

// --- Building the board ----------------------------------------------------------------------

void IG_TileMap::layoutMap() {
    CtlGridMap* map = CtlGridMap::getInstance();
    // The bounds start inside out, minimum at the last index and maximum at 0, so the cells found
    // pull them to the used rectangle.
    mapMinX_ = 8;
    mapMaxX_ = 0;
    mapMinY_ = 9;
    mapMaxY_ = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (!map->getCtlGrid(engine::Vec2(x, y))) continue;
            mapMinX_ = std::min(mapMinX_, x);
            mapMaxX_ = std::max(mapMaxX_, x);
            mapMinY_ = std::min(mapMinY_, y);
            mapMaxY_ = std::max(mapMaxY_, y);
        }
    }
    // The offset centres the used rectangle on the 810 x 900 layers.
    const int offsetX = static_cast<int>((8 - mapMaxX_ - mapMinX_) * kCellSize * 0.5f);
    // Rows count downward while y points up, so the sign is the reverse of offsetX. Columns 0 to 6
    // give (8 - 6 - 0) * 45 = 90, one cell to the right; rows 0 to 7 give (7 + 0 - 9) * 45 = -90,
    // one cell down.
    const int offsetY = static_cast<int>((mapMaxY_ + mapMinY_ - 9) * kCellSize * 0.5f);
    map->setMergePt(engine::Vec2(offsetX, offsetY));

    // The tighter axis decides. A full 9 x 10 board gives min(0.756, 0.76) = 0.756; a 7 x 8 one
    // gives min(0.971, 0.95) = 0.95.
    const float fit = std::min(8.5f / (mapMaxX_ - mapMinX_ + 1) / 1.25f, 9.5f / (mapMaxY_ - mapMinY_ + 1) / 1.25f);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float ratio = std::min((window.height - 460) / 720, (window.width - 30) / 648);
    // A roomy window can enlarge the board, but a tight one does not shrink it below fit. With
    // ratio 1.1 the full board gets 1.1 * 0.756 = 0.83; with ratio 0.9 it keeps 0.756, which the
    // limit below raises to 0.8.
    float scale = ratio > 1 ? std::min(1.0f, ratio * fit) : fit;
    if (scale >= kMaxScale) scale = kMaxScale;
    // Also covers a board without cells: its inside-out bounds make fit negative, and the scale
    // ends at kMinScale.
    if (scale <= kMinScale) scale = kMinScale;
    scale_ = scale;
    M3GVar::_tileMapScale = scale;
}

void IG_TileMap::initTileLayer() {
    const int32_t* tiles = CtlLevelData::getInstance()->getTileMap();
    CtlGridMap* map = CtlGridMap::getInstance();
    for (int index = 0; index < kColumns * kRows; ++index) {
        if ((tiles[index] & kTileExistBit) == 0) continue;
        // The level words run row by row: index 31 is column 31 % 9 = 4, row 31 / 9 = 3.
        const engine::Vec2 cell(index % kColumns, index / kColumns);
        GameTile* tile = GameTile::create();
        if (!tile) continue;
        lyCandy_->addChild(tile);
        tile->tileInit(cell, tiles[index]);
        map->setTile(cell, tile);
    }
    // Runs once after the loop, when the map already holds all the tiles.
    edgeBuilder_->build(lyEdge_);
}

// The class is checked before creating, because createCandy returns null for an unknown kind and
// the cell would start empty. The fallback also drops the colour and data of the level word, which
// belonged to the other kind.
GameCandy* IG_TileMap::createStartCandy(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data) {
    if (GameCandyFactory::hasClass(type)) return createCandy(cell, type, color, data);
    engine::Log::format(engine::LogLevel::Warning, kTag, "start cell (%g, %g): kind %d has no piece; a plain candy instead",
                        cell.x, cell.y, static_cast<int>(type));
    return createCandy(cell, CANDY_TYPE_NORMAL, CANDY_COLOR_NONE, 0);
}

void IG_TileMap::initCandyLayer() {
    CtlLevelData* level = CtlLevelData::getInstance();
    CtlGridMap* map = CtlGridMap::getInstance();
    const int32_t* tiles = level->getTileMap();
    const int32_t* candies = level->getTileCandy();
    // Coloured kinds without a colour get theirs from the spawn rules once the rest stands.
    std::vector<std::pair<engine::Vec2, s_drop_candy_mes>> pending;

    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const int index = y * kColumns + x;
            const engine::Vec2 cell(x, y);
            const int32_t tile = tiles[index];
            const s_candy_mes candy = decodeCandyWord(candies[index], cell.x, cell.y);
            // The tile word is tested before the candy word, and the block before the box, so a
            // cell with both bits becomes a kind-28 block.
            if (tile & kTileIceBlockBit) {
                if (GameCandy* ice = createCandy(cell, static_cast<CANDY_TYPE>(28), CANDY_COLOR_NONE, (tile >> 24) & 1)) {
                    // The cell's candy word goes to the block instead of becoming a piece of its
                    // own; 0 means there is nothing to hand over.
                    if (candies[index] != 0) static_cast<GameCandy28*>(ice)->initIceCandy(candy);
                    map->setState(cell, GRID_STATE_STAND);
                }
            } else if (tile & kTileIceBoxBit) {
                // The two bits give an index from 0 to 3: tile word 0x04000041 has bit 26 set and
                // bit 25 clear, so the index is 2.
                if (GameCandy* box = createCandy(cell, static_cast<CANDY_TYPE>(13), CANDY_COLOR_NONE, (tile >> 25) & 3)) {
                    CtlCandy13::getInstance()->addCandy(static_cast<GameCandy13*>(box));
                    map->setState(cell, GRID_STATE_STAND);
                }
            } else if (candies[index] != 0) {
                const auto type = static_cast<CANDY_TYPE>(candy.type);
                // Only a coloured kind with colour 0 has to wait. A set colour, an uncoloured kind
                // or an empty colour table lets the piece be made at once.
                if (candy.color != 0 || hascolor_candy_array_len() == 0 || !isColoredKind(type)) {
                    building::CtlSdkEvent::getInstance()->addInitSpeCandy(candy.type);
                    if (createStartCandy(cell, type, static_cast<CANDY_COLOR>(candy.color), candy.data)) {
                        // createCandy does not touch the cell state, so the cell is marked as
                        // standing here, and only if a piece was really made.
                        map->setState(cell, GRID_STATE_STAND);
                    }
                } else {
                    pending.push_back({cell, s_drop_candy_mes{type, CANDY_COLOR_NONE, candy.data, 0}});
                }
            }
        }
    }

    // On a drop level those cells stay empty and fill from the spawn points once play starts.
    if (!level->isDropLevel() && !pending.empty()) {
        CtlSpawnRate* spawn = CtlSpawnRate::getInstance();
        // Draws the waiting cells together, then tests the whole board. Draws 1 to 19 are taken
        // back when no swap matches; draw 20 is kept either way, so the loop ends and the board is
        // never left without these pieces.
        for (int draw = 1;; ++draw) {
            for (const auto& [cell, mes] : pending) {
                building::CtlSdkEvent::getInstance()->addInitSpeCandy(mes.type);
                if (spawn->spawnInitCandy(cell, mes)) map->setState(cell, GRID_STATE_STAND);
            }
            if (CtlCandyIdel::getInstance()->checkHaveEffectiveCandyExchange()) break;
            if (draw >= kMaxStartDraws) {
                engine::Log::format(engine::LogLevel::Warning, kTag,
                                    "no matching swap after %d starting draws; the board check takes over", draw);
                break;
            }
            for (const auto& [cell, mes] : pending) {
                // Read before the cell is cleared, as the map is the only place here that knows
                // the drawn piece. It is null where spawnInitCandy made none.
                GameCandy* piece = map->getCandy(cell);
                map->setCandy(cell, nullptr);
                map->setState(cell, GRID_STATE_EMPTY);
                if (!piece) continue;
                // The piece leaves without dying; its colour must leave the counts with it.
                if (piece->hasColor() && !piece->isUncounted()) spawn->reduceExistColor(piece->getColor());
                piece->removeSelf();
            }
        }
    }
    // Outside the condition above, so drop levels get their honey as well.
    CtlTileObjHoney::getInstance()->build(lyCandy_);
}

void IG_TileMap::initMapObj() {
    CtlLevelData* level = CtlLevelData::getInstance();
    CtlGridMap* map = CtlGridMap::getInstance();
    for (const s_spawn_tile& spawnTile : *level->getSpawnTiles()) {
        // A spawn point on a cell without a tile is skipped, so initTileLayer must have run
        // before.
        if (GameTile* tile = map->getTile(engine::Vec2(spawnTile.column, spawnTile.row))) {
            tile->initSpawnNd(CtlSpawnRate::getInstance()->getRuleType(spawnTile.rule));
        }
    }
    for (const s_portal& portal : *level->getPortals()) {
        GameTile* entrance = map->getTile(engine::Vec2(portal.beginColumn, portal.beginRow));
        GameTile* exit = map->getTile(engine::Vec2(portal.endColumn, portal.endRow));
        // A portal needs both ends; if one cell has no tile, the other is left plain too.
        if (!entrance || !exit) continue;
        // Both ends receive the address of the same element in the level's list. The loop variable
        // must stay a reference, since a copy would be gone after each round.
        entrance->initPortal(&portal);
        exit->initPortal(&portal);
    }
}

// Stores the piece in the map, then adds it to the layer and places it. The cell state is left to
// the caller, and a piece already in the cell is not removed here.
GameCandy* IG_TileMap::createCandy(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data) {
    GameCandy* candy = GameCandyFactory::createCandy(cell, type, color, data, false);
    if (!candy) return nullptr;
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setCandy(cell, candy);
    ensureLayer(lyCandy_, "lyCandy")->addChild(candy);
    candy->setPosition(map->getGridPosition(cell));
    return candy;
}

// --- Queries ---------------------------------------------------------------------------------

void IG_TileMap::addChildToLyCandy(engine::Node* node, int32_t zOrder) {
    ensureLayer(lyCandy_, "lyCandy")->addChild(node, zOrder);
}

engine::DrawNode* IG_TileMap::getTileBg() {
    if (!tileBg_) {
        tileBg_ = engine::DrawNode::create();
        tileBg_->setPosition(0, 0);
        ensureLayer(lyEdge_, "lyEdge")->addChild(tileBg_);
    }
    return tileBg_;
}

engine::Rect IG_TileMap::getCandyRect(const engine::Vec2& cell) const {
    const engine::Vec2 centre = CtlGridMap::getInstance()->getGridPosition(cell);
    // The rectangle starts at its corner, half a cell from the centre: a centre of (405, 450)
    // gives the origin (360, 405).
    return engine::Rect(centre.x - kCellSize / 2, centre.y - kCellSize / 2, kCellSize, kCellSize);
}

ZEL_DIR IG_TileMap::getDir(const engine::Vec2& from, const engine::Vec2& to) {
    if (from.x != to.x) return to.x < from.x ? ZEL_DIR_LEFT : ZEL_DIR_RIGHT;
    // Row numbers grow downward, so going from row 4 to row 3 is up. Two equal cells fall through
    // to ZEL_DIR_DOWN.
    return to.y < from.y ? ZEL_DIR_UP : ZEL_DIR_DOWN;
}

// Averages two opposite corner cells of the used rectangle, so the point may lie between cells:
// columns 0 to 7 centre between 3 and 4. It uses lyCandy_ directly and therefore needs onEnter to
// have run.
engine::Vec2 IG_TileMap::getCenterPos() const {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 low = map->getGridPosition(engine::Vec2(mapMinX_, mapMaxY_));
    const engine::Vec2 high = map->getGridPosition(engine::Vec2(mapMaxX_, mapMinY_));
    return lyCandy_->convertToWorldSpace((low + high) * 0.5f);
}

// --- Entry, exit and start of play -----------------------------------------------------------

float IG_TileMap::radialDelay(const engine::Vec2& cell, const engine::Vec2& centre, float step) const {
    // The casts drop any fraction, so distances are measured between whole cells.
    const float dr = static_cast<float>(static_cast<int>(cell.y) - static_cast<int>(centre.y));
    const float dc = static_cast<float>(static_cast<int>(cell.x) - static_cast<int>(centre.x));
    return std::sqrt(dr * dr + dc * dc) * step;
}

float IG_TileMap::doInAction() {
    setVisible(true);
    CtlGridMap* map = CtlGridMap::getInstance();
    // Integer division picks a real cell: a full board gives column 4, row 4. Its farthest
    // corners, in row 9, are sqrt(4 * 4 + 5 * 5) = 6.4 cells away and start after 0.64 s.
    const engine::Vec2 centre((mapMinX_ + mapMaxX_) / 2, (mapMinY_ + mapMaxY_) / 2);
    float longest = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const engine::Vec2 cell(x, y);
            const float delay = radialDelay(cell, centre, kInDelayStep);
            longest = std::max(longest, delay);
            // The delay is counted before this test, so a screen capture skips the fades but the
            // caller still gets the same waiting time.
            if (M3GVar::_captureScreen) continue;
            if (GameCandy* candy = map->getCandy(cell)) candy->playInAni(delay);
            if (GameTile* tile = map->getTile(cell)) tile->playInAni(delay);
            edgeBuilder_->palaceAppear(cell, kPalaceFade, delay);
            CtlTileObjHoney::getInstance()->palaceAppear(cell, kPalaceFade, delay);
            CtlCandy18::getInstance()->palaceAppear(cell, kPalaceFade, delay);
        }
    }
    if (selectMarker_) selectMarker_->setVisible(false);
    // This is when the last cell starts, not when its fade ends; cells without a tile or piece
    // count too.
    return longest;
}

float IG_TileMap::doQuitAction() {
    CtlGridMap* map = CtlGridMap::getInstance();
    // The background fades once per cell; the fades overlap, and one group steps them all.
    engine::DelayedFades* backgroundFades = engine::DelayedFades::create();
    backgroundFades->reserve(kRows * kColumns);
    // The group is running before the loop fills it, so the fades are added to a live action.
    getTileBg()->runAction(backgroundFades);
    float longest = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const engine::Vec2 cell(x, y);
            const float delay = radialDelay(cell, targetPos_, kOutDelayStep);
            longest = std::max(longest, delay);
            if (GameCandy* candy = map->getCandy(cell)) candy->playOutAni(delay);
            if (GameTile* tile = map->getTile(cell)) tile->playOutAni(delay);
            edgeBuilder_->palaceDissapper(cell, kPalaceFade, delay);
            CtlTileObjHoney::getInstance()->palaceDissapper(cell, kPalaceFade, delay);
            CtlCandy18::getInstance()->palaceDissapper(cell, kPalaceFade, delay);
            // Here longest is the maximum so far, not the final one. With target (4, 4), cell (0,
            // 0) passes 0.85 and so does the target itself with delay 0, while cell (0, 9) raises
            // it to 0.96.
            backgroundFades->add(engine::DelayedFade::create(delay, longest, 0));
        }
    }
    if (selectMarker_) selectMarker_->setVisible(false);
    return longest;
}

void IG_TileMap::lyGameTipFinish() {
    if (tipFinished_) return;
    // Set before anything is played, so a second call during the entrance cannot start it again.
    tipFinished_ = true;
    LyGame* game = M3GVar::_lyGame;
    if (!game) {
        engine::Log::write(engine::LogLevel::Warning, kTag, "opening without a level scene: the board comes in at once");
        bringBoardIn();
        return;
    }
    // The scene's own entrance first; the board follows when it ends.
    game->iPlayAnim(
        "in",
        [this](float) {
            // Read again because the scene pointer may have changed while the animation ran. The
            // callback holds a bare this, so the view has to outlive the animation.
            if (M3GVar::_lyGame) {
                M3GVar::_lyGame->enableSetting(true);
                M3GVar::_lyGame->waterPlayAniUp();
            }
            bringBoardIn();
        },
        kSceneInKey);
}

void IG_TileMap::bringBoardIn() {
    const float duration = doInAction();
    scheduleOnce(
        [this](float) {
            // Comes before the event, so when listeners hear it either play has started or the
            // boost effect has been placed.
            showBoost();
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_LYGAMETIP_OUT, nullptr);
        },
        duration, kTipFinishKey);
}

// The free boosts are placed by their own effect, which starts play when it is done.
void IG_TileMap::showBoost() {
    LyGame* game = M3GVar::_lyGame;
    IG_BoostCandyEfx* effect = nullptr;
    if (!M3GVar::_boostCandyFreeArray.empty() && game && game->getLyEfx()) effect = IG_BoostCandyEfx::create();
    // Covers no free boosts, no scene or effect layer, and a failed create. Without this direct
    // start nothing would run the board or unlock input.
    if (effect == nullptr) {
        startUpdate();
        return;
    }
    // getCenterPos answers in world space, while a child is placed in the space of its parent
    // layer.
    effect->setPosition(game->getLyEfx()->convertToNodeSpace(getCenterPos()));
    game->addChildToLyEfx(effect, IG_BoostCandyEfx::kZOrder);
}

void IG_TileMap::startUpdate() {
    // isStarted looks for this same key, so play counts as started from here on.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_FIRST_START);
}

void IG_TileMap::update(float dt) {
    // The board moves first, so the record sees the state this frame produced.
    CtlGridMap::getInstance()->update(dt);
    recordLevelStatus();
}

void IG_TileMap::recordLevelStatus() { CtlLevelRecord::getInstance()->recordLevel(); }
