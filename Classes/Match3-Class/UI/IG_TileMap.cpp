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
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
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
#include "Match3-Class/Controller/CtlCandyMerge.h"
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
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/IG_BoostCandyEfx.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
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
constexpr float kInDelayStep = 0.1f;
constexpr float kOutDelayStep = 0.15f;
constexpr float kPalaceFade = 0.5f;
constexpr int kSoundGateMs = 100;
constexpr int32_t kSwapLayerZ = 6;
constexpr int32_t kCellEfxZ = 5;
// The second piece of a swap travels in this share of the swap timeline; its arrival ends it.
constexpr float kSecondPieceShare = 0.7f;
// The bump toward a blocked cell: out, back, and a short settle.
constexpr float kBumpDistance = 10.0f;
constexpr float kBumpOutTime = 0.05f;
constexpr float kBumpBackTime = 0.07f;
constexpr float kBumpSettleTime = 0.2f;
constexpr float kBumpSettleRate = 2.0f;
// A drag starts a swap once it leaves this distance on either axis.
constexpr float kDragThreshold = 18.75f;
// The play record's mark of a touch off the board or a finished gesture.
const engine::Vec2 kGestureEndMark(9, 10);

bool isColoredKind(CANDY_TYPE type) {
    const int32_t count = hascolor_candy_array_len();
    return std::find(HASCOLOR_CANDY_ARRAY, HASCOLOR_CANDY_ARRAY + count, type) != HASCOLOR_CANDY_ARRAY + count;
}

}  // namespace

// --- Construction ----------------------------------------------------------------------------

IG_TileMap::IG_TileMap() : edgeBuilder_(std::make_unique<TileEdgeBuilder>()) { M3GVar::_IG_TileMap = this; }

IG_TileMap::~IG_TileMap() {
    if (M3GVar::_IG_TileMap == this) M3GVar::_IG_TileMap = nullptr;
}

IG_TileMap* IG_TileMap::create() {
    auto* view = new (std::nothrow) IG_TileMap();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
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
    return create();
}

bool IG_TileMap::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    const bool handled = QCoreLayer::onAssignLayoutMember(target, memberName, node);
    if (!handled) return false;
    const std::pair<const char*, engine::Node**> layers[] = {
        {"lyTouch", &lyTouch_}, {"lyEdge", &lyEdge_}, {"lyCandy", &lyCandy_}, {"lyStaticObj", &lyStaticObj_}};
    for (const auto& [name, member] : layers) {
        if (memberName == name && *member == nullptr) *member = node;
    }
    return true;
}

engine::Node* IG_TileMap::ensureLayer(engine::Node*& member, const char* name) {
    if (member) return member;
    engine::Log::format(engine::LogLevel::Error, kTag, "assertion: the layout has no member \"%s\"", name);
    member = engine::Node::create();
    member->setName(name);
    addChild(member);
    return member;
}

// --- Scene entry and exit --------------------------------------------------------------------

void IG_TileMap::onEnter() {
    QCoreLayer::onEnter();
    setVisible(false);
    const engine::Size layerSize(kColumns * kCellSize, kRows * kCellSize);
    for (auto [member, name] : {std::pair{&lyEdge_, "lyEdge"}, std::pair{&lyCandy_, "lyCandy"},
                                std::pair{&lyTouch_, "lyTouch"}, std::pair{&lyStaticObj_, "lyStaticObj"}}) {
        ensureLayer(*member, name)->setContentSize(layerSize);
    }
    attachTouchListener();

    resetControllersOnEnter();
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_GAME_FIRST_START);
    layoutMap();
    initTileLayer();
    CtlTileObjPuzzle::getInstance()->init();
    CtlTileObjPuzzle::getInstance()->build(lyCandy_);
    CtlTileObjCurtain::getInstance()->init();
    CtlCandy27::getInstance()->init();
    initCandyLayer();
    initMapObj();
    CtlCandy13::getInstance()->initIceCandy();
    CtlCandy15::getInstance()->init();
    CtlCandy18::getInstance()->init();
    CtlCandy18::getInstance()->build(lyCandy_);
    CtlTileObjPuzzle::getInstance()->hideCandy();
    CtlTileObjCurtain::getInstance()->hideCandy();

    if (!selectMarker_) {
        selectMarker_ = layoutLayerOrEmpty("efxSelectGrid");
        if (selectMarker_) lyCandy_->addChild(selectMarker_, kSelectMarkerZ);
    }
    if (selectMarker_) selectMarker_->setVisible(false);
    selected_ = nullptr;

    CtlCandy23::getInstance()->init();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_START_LEVEL, nullptr);
    CtlLevelRecord::getInstance()->init(M3GVar::_lvId);
}

// The per-level controllers start in this order; the kinds' controllers read the level before
// the board is laid out, so the starting pieces register with a fresh controller.
void IG_TileMap::resetControllersOnEnter() {
    CtlGameLose::getInstance()->init();
    CtlGridMap::getInstance()->init();
    CtlSpawnRate::getInstance()->init();
    CtlCandyIdel::getInstance()->init();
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
    const int offsetY = static_cast<int>((mapMaxY_ + mapMinY_ - 9) * kCellSize * 0.5f);
    map->setMergePt(engine::Vec2(offsetX, offsetY));

    const float fit = std::min(8.5f / (mapMaxX_ - mapMinX_ + 1) / 1.25f, 9.5f / (mapMaxY_ - mapMinY_ + 1) / 1.25f);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float ratio = std::min((window.height - 460) / 720, (window.width - 30) / 648);
    float scale = ratio > 1 ? std::min(1.0f, ratio * fit) : fit;
    if (scale >= kMaxScale) scale = kMaxScale;
    if (scale <= kMinScale) scale = kMinScale;
    scale_ = scale;
    M3GVar::_tileMapScale = scale;
}

void IG_TileMap::initTileLayer() {
    const int32_t* tiles = CtlLevelData::getInstance()->getTileMap();
    CtlGridMap* map = CtlGridMap::getInstance();
    for (int index = 0; index < kColumns * kRows; ++index) {
        if ((tiles[index] & kTileExistBit) == 0) continue;
        const engine::Vec2 cell(index % kColumns, index / kColumns);
        GameTile* tile = GameTile::create();
        if (!tile) continue;
        lyCandy_->addChild(tile);
        tile->tileInit(cell, tiles[index]);
        map->setTile(cell, tile);
    }
    edgeBuilder_->build(lyEdge_);
}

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
            if (tile & kTileIceBlockBit) {
                if (GameCandy* ice = createCandy(cell, static_cast<CANDY_TYPE>(28), CANDY_COLOR_NONE, (tile >> 24) & 1)) {
                    if (candies[index] != 0) static_cast<GameCandy28*>(ice)->initIceCandy(candy);
                    map->setState(cell, GRID_STATE_STAND);
                }
            } else if (tile & kTileIceBoxBit) {
                if (GameCandy* box = createCandy(cell, static_cast<CANDY_TYPE>(13), CANDY_COLOR_NONE, (tile >> 25) & 3)) {
                    CtlCandy13::getInstance()->addCandy(static_cast<GameCandy13*>(box));
                    map->setState(cell, GRID_STATE_STAND);
                }
            } else if (candies[index] != 0) {
                const auto type = static_cast<CANDY_TYPE>(candy.type);
                if (candy.color != 0 || hascolor_candy_array_len() == 0 || !isColoredKind(type)) {
                    building::CtlSdkEvent::getInstance()->addInitSpeCandy(candy.type);
                    if (createStartCandy(cell, type, static_cast<CANDY_COLOR>(candy.color), candy.data)) {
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
    CtlTileObjHoney::getInstance()->build(lyCandy_);
}

void IG_TileMap::initMapObj() {
    CtlLevelData* level = CtlLevelData::getInstance();
    CtlGridMap* map = CtlGridMap::getInstance();
    for (const s_spawn_tile& spawnTile : *level->getSpawnTiles()) {
        if (GameTile* tile = map->getTile(engine::Vec2(spawnTile.column, spawnTile.row))) {
            tile->initSpawnNd(CtlSpawnRate::getInstance()->getRuleType(spawnTile.rule));
        }
    }
    for (const s_portal& portal : *level->getPortals()) {
        GameTile* entrance = map->getTile(engine::Vec2(portal.beginColumn, portal.beginRow));
        GameTile* exit = map->getTile(engine::Vec2(portal.endColumn, portal.endRow));
        if (!entrance || !exit) continue;
        entrance->initPortal(&portal);
        exit->initPortal(&portal);
    }
}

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
    return engine::Rect(centre.x - kCellSize / 2, centre.y - kCellSize / 2, kCellSize, kCellSize);
}

ZEL_DIR IG_TileMap::getDir(const engine::Vec2& from, const engine::Vec2& to) {
    if (from.x != to.x) return to.x < from.x ? ZEL_DIR_LEFT : ZEL_DIR_RIGHT;
    return to.y < from.y ? ZEL_DIR_UP : ZEL_DIR_DOWN;
}

engine::Vec2 IG_TileMap::getCenterPos() const {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 low = map->getGridPosition(engine::Vec2(mapMinX_, mapMaxY_));
    const engine::Vec2 high = map->getGridPosition(engine::Vec2(mapMaxX_, mapMinY_));
    return lyCandy_->convertToWorldSpace((low + high) * 0.5f);
}

// --- Swaps -----------------------------------------------------------------------------------

const char* IG_TileMap::swapTimelineName(ZEL_DIR dir) {
    switch (dir) {
        case ZEL_DIR_UP: return "up";
        case ZEL_DIR_DOWN: return "down";
        case ZEL_DIR_LEFT: return "left";
        default: return "right";
    }
}

void IG_TileMap::playTouchMoveNormal(const engine::Vec2& from, const engine::Vec2& to, bool isSwapBack) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlAudioMgr::getInstance()->playEffect("sound_play_moveOk.mp3", kSoundGateMs);
    if (!isSwapBack) CtlMoveLimit::getInstance()->changeFakeMoveNum(-1);
    map->stopTip();
    if (CtlCandyMerge::getInstance()->processSpeMerge(from, to)) {
        CtlCandyMerge::getInstance()->resetAutoMerge();
        map->resetSpecialCandyRun();
        return;
    }

    CtlGrid* first = map->getCtlGrid(from);
    CtlGrid* second = map->getCtlGrid(to);
    GameCandy* fromCandy = map->getCandy(from);
    GameCandy* toCandy = map->getCandy(to);
    if (!first || !second || !fromCandy || !toCandy) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "swap (%g, %g) -> (%g, %g) without two pieces", from.x,
                            from.y, to.x, to.y);
        return;
    }
    first->setState(GRID_STATE_EXCHANGE);
    second->setState(GRID_STATE_EXCHANGE);
    if (!isSwapBack) {
        map->pushExchangeList(s_grid_exchange{from, to});
    } else {
        CtlAudioMgr::getInstance()->playEffect("sound_play_moveWrong.mp3", kSoundGateMs);
    }
    fromCandy->setTouchMerge(true);
    toCandy->setTouchMerge(true);

    // The swap layer only lends its tracks: its own two pieces stay hidden.
    const ZEL_DIR dir = getDir(from, to);
    const char* timeline = swapTimelineName(dir);
    QCoreLayer* swapLayer = layoutLayerOrEmpty("efx_exchange_candy_ok");
    if (swapLayer) {
        if (M3GVar::_lyGame) {
            M3GVar::_lyGame->addChildToLyEfx(swapLayer, kSwapLayerZ);
        } else {
            addChildToLyCandy(swapLayer, kSwapLayerZ);
        }
        swapLayer->setPosition((map->getGridPosition(from) + map->getGridPosition(to)) * 0.5f);
        swapLayer->iPlayAnimOnce(timeline);
        for (const char* name : {"candy1", "candy2"}) {
            if (engine::Node* node = swapLayer->getByName(name)) node->setVisible(false);
        }
    }

    const int32_t zFrom = fromCandy->getLocalZOrder();
    const int32_t zTo = toCandy->getLocalZOrder();
    fromCandy->setLocalZOrder(std::max(zFrom, zTo) + 1);
    toCandy->setLocalZOrder(std::max(zFrom, zTo));

    engine::RefPtr<GameCandy> keptFrom(fromCandy);
    fromCandy->runAction(engine::Sequence::create(
        getEaseMoveAction(from, to, dir, swapLayer),
        engine::CallFunc::create([keptFrom, zFrom] {
            keptFrom->setLocalZOrder(zFrom);
            keptFrom->setTouchMerge(false);
        })));

    // The second piece arrives first; its arrival ends the swap.
    engine::FiniteTimeAction* toMove = getEaseMoveAction(to, from, dir, swapLayer);
    const float swapTime = swapLayer ? swapLayer->iAnimTime(timeline) : 0.0f;
    toMove->setDuration(kSecondPieceShare * swapTime);
    engine::RefPtr<GameCandy> keptTo(toCandy);
    toCandy->runAction(engine::Sequence::create(toMove, engine::CallFunc::create([this, keptTo, zTo, from, to, isSwapBack] {
        keptTo->setLocalZOrder(zTo);
        keptTo->setTouchMerge(false);
        finishSwap(from, to, isSwapBack);
    })));
}

void IG_TileMap::finishSwap(const engine::Vec2& from, const engine::Vec2& to, bool isSwapBack) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* first = map->getCtlGrid(from);
    CtlGrid* second = map->getCtlGrid(to);
    if (!first || !second) return;
    GameCandy* fromCandy = first->getCandy();
    first->setCandy(second->getCandy());
    second->setCandy(fromCandy);
    if (!isSwapBack) {
        CtlCandyMerge::getInstance()->resetAutoMerge();
        first->setState(GRID_STATE_EXCHANGED);
        second->setState(GRID_STATE_EXCHANGED);
    } else {
        building::CtlSdkEvent::getInstance()->addInvalidSteps();
        first->setState(GRID_STATE_STAND);
        second->setState(GRID_STATE_STAND);
    }
    if (TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial()) {
        if (tutorial->isMergeGuideCandy(from) || tutorial->isMergeGuideCandy(to)) {
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_TUTORIAL_NEXTSTEP, nullptr);
        }
    }
}

void IG_TileMap::playTouchMoveToBlock(const engine::Vec2& from, const engine::Vec2& to) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* cell = map->getCtlGrid(from);
    GameCandy* candy = map->getCandy(from);
    if (!cell || !candy) return;
    cell->setState(GRID_STATE_EXCHANGE);
    engine::Vec2 offset;
    switch (getDir(from, to)) {
        case ZEL_DIR_UP: offset = engine::Vec2(0, kBumpDistance); break;
        case ZEL_DIR_DOWN: offset = engine::Vec2(0, -kBumpDistance); break;
        case ZEL_DIR_LEFT: offset = engine::Vec2(-kBumpDistance, 0); break;
        default: offset = engine::Vec2(kBumpDistance, 0); break;
    }
    const engine::Vec2 home = map->getGridPosition(from);
    candy->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBumpOutTime, home + offset), engine::MoveTo::create(kBumpBackTime, home),
        engine::EaseIn::create(engine::MoveTo::create(kBumpSettleTime, home), kBumpSettleRate),
        engine::CallFunc::create([from] { CtlGridMap::getInstance()->setState(from, GRID_STATE_STAND); })));
}

void IG_TileMap::playEfxInLogicPos(const std::string& layoutName, const std::string& timeline,
                                   const engine::Vec2& cell) {
    QCoreLayer* layer = layoutLayerOrEmpty(layoutName);
    if (!layer) return;
    if (M3GVar::_lyGame) {
        M3GVar::_lyGame->addChildToLyEfx(layer, kCellEfxZ);
    } else {
        addChildToLyCandy(layer, kCellEfxZ);
    }
    layer->setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
    layer->iPlayAnimOnce(timeline);
}

engine::FiniteTimeAction* IG_TileMap::getEaseMoveAction(const engine::Vec2& from, const engine::Vec2& to, ZEL_DIR dir,
                                                        QCoreLayer* layer) {
    // candy2 carries the piece of the swap's first cell, candy1 that of the second.
    const char* node = "candy1";
    switch (dir) {
        case ZEL_DIR_LEFT: node = to.x > from.x ? "candy1" : "candy2"; break;
        case ZEL_DIR_RIGHT: node = to.x > from.x ? "candy2" : "candy1"; break;
        case ZEL_DIR_UP: node = to.y > from.y ? "candy1" : "candy2"; break;
        case ZEL_DIR_DOWN: node = to.y > from.y ? "candy2" : "candy1"; break;
        default: break;
    }
    const char* timeline = swapTimelineName(dir);
    CtlGridMap* map = CtlGridMap::getInstance();
    if (layer) {
        engine::Action* track = layer->getNodeAniByName(timeline, node, map->getGridPosition(from));
        if (auto* timed = dynamic_cast<engine::FiniteTimeAction*>(track)) return timed;
    }
    return engine::MoveTo::create(layer ? layer->iAnimTime(timeline) : 0.0f, map->getGridPosition(to));
}

void IG_TileMap::resetSelectGrid(CtlGrid* cell) {
    if (cell == nullptr || cell != selected_) return;
    if (selectMarker_) selectMarker_->setVisible(false);
    selected_ = nullptr;
}

// --- Entry, exit and start of play -----------------------------------------------------------

float IG_TileMap::radialDelay(const engine::Vec2& cell, const engine::Vec2& centre, float step) const {
    const float dr = static_cast<float>(static_cast<int>(cell.y) - static_cast<int>(centre.y));
    const float dc = static_cast<float>(static_cast<int>(cell.x) - static_cast<int>(centre.x));
    return std::sqrt(dr * dr + dc * dc) * step;
}

float IG_TileMap::doInAction() {
    setVisible(true);
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 centre((mapMinX_ + mapMaxX_) / 2, (mapMinY_ + mapMaxY_) / 2);
    float longest = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const engine::Vec2 cell(x, y);
            const float delay = radialDelay(cell, centre, kInDelayStep);
            longest = std::max(longest, delay);
            if (M3GVar::_captureScreen) continue;
            if (GameCandy* candy = map->getCandy(cell)) candy->playInAni(delay);
            if (GameTile* tile = map->getTile(cell)) tile->playInAni(delay);
            edgeBuilder_->palaceAppear(cell, kPalaceFade, delay);
            CtlTileObjHoney::getInstance()->palaceAppear(cell, kPalaceFade, delay);
            CtlCandy18::getInstance()->palaceAppear(cell, kPalaceFade, delay);
        }
    }
    if (selectMarker_) selectMarker_->setVisible(false);
    return longest;
}

float IG_TileMap::doQuitAction() {
    CtlGridMap* map = CtlGridMap::getInstance();
    engine::DrawNode* background = getTileBg();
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
            background->runAction(
                engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(longest)));
        }
    }
    if (selectMarker_) selectMarker_->setVisible(false);
    return longest;
}

void IG_TileMap::lyGameTipFinish() {
    if (tipFinished_) return;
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
    if (effect == nullptr) {
        startUpdate();
        return;
    }
    effect->setPosition(game->getLyEfx()->convertToNodeSpace(getCenterPos()));
    game->addChildToLyEfx(effect, IG_BoostCandyEfx::kZOrder);
}

void IG_TileMap::startUpdate() {
    schedule([this](float dt) { update(dt); }, kUpdateKey);
    CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_FIRST_START);
}

void IG_TileMap::update(float dt) {
    CtlGridMap::getInstance()->update(dt);
    recordLevelStatus();
}

void IG_TileMap::recordLevelStatus() { CtlLevelRecord::getInstance()->recordLevel(); }

// --- Touch input -----------------------------------------------------------------------------

void IG_TileMap::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (lyTouch_) attachTouchListener();
}

// One swallowing listener on the touch surface; input locks refuse new touches, and a touch
// claimed before a lock came still ends normally.
void IG_TileMap::attachTouchListener() {
    if (touchListener_ || !lyTouch_) return;
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!CtlGameInput::getInstance()->canInput()) return false;
        const engine::Vec2 local = lyTouch_->convertToNodeSpace(touch->getLocation());
        const engine::Rect surface(engine::Vec2(0, 0), lyTouch_->getContentSize());
        if (!surface.containsPoint(local)) return false;
        return onCandyGestureBegin(touch->getLocation());
    };
    touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (CtlGameInput::getInstance()->canInput()) onCandyGestureMove(touch->getLocation());
    };
    touchListener_->onTouchEnded = [this](engine::Touch*, engine::Event*) { onCandyGestureEnd(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                                lyTouch_);
}

bool IG_TileMap::isNeighbour(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = std::fabs(a.x - b.x);
    const float dy = std::fabs(a.y - b.y);
    return (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
}

void IG_TileMap::showMarkerAt(CtlGrid* cell) {
    if (!selectMarker_) return;
    selectMarker_->setPosition(CtlGridMap::getInstance()->getGridPosition(cell->getLogicPos()));
    selectMarker_->setVisible(true);
}

void IG_TileMap::hideMarker() {
    if (selectMarker_) selectMarker_->setVisible(false);
}

bool IG_TileMap::selectTouchedCell() {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* touched = map->getCtlGrid(selPos_);
    if (touched && touched->beTouching()) {
        showMarkerAt(touched);
        selected_ = touched;
        CtlLevelRecord::getInstance()->addUserPlayInfo(selPos_);
        return true;
    }
    hideMarker();
    selected_ = nullptr;
    map->playTouchAni(selPos_);
    CtlLevelRecord::getInstance()->addUserPlayInfo(kGestureEndMark);
    return false;
}

bool IG_TileMap::onCandyGestureBegin(const engine::Vec2& worldPoint) {
    gestureDone_ = false;
    selPos_ = engine::Vec2(-1, -1);
    const engine::Vec2 point = lyTouch_->convertToNodeSpace(worldPoint);
    CtlGridMap* map = CtlGridMap::getInstance();
    // The first position of a row whose square holds the point, with or without a cell; a point
    // on an edge between rows goes to the lower row.
    for (int y = mapMinY_; y <= mapMaxY_; ++y) {
        for (int x = mapMinX_; x <= mapMaxX_; ++x) {
            const engine::Vec2 cell(x, y);
            if (!getCandyRect(cell).containsPoint(point)) continue;
            selPos_ = cell;
            touchStart_ = point;
            break;
        }
    }

    if (TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial()) {
        if (!tutorial->isTouchGuideCandy(selPos_)) return false;
    }

    if (!selected_ || !selected_->beTouching()) return selectTouchedCell();

    if (isNeighbour(selected_->getLogicPos(), selPos_)) {
        // Tap one piece, then its neighbour: a swap without a drag.
        hideMarker();
        const engine::Vec2 from = selected_->getLogicPos();
        CtlGrid* touched = map->getCtlGrid(selPos_);
        if (touched && touched->beTouching()) {
            playTouchMoveNormal(from, selPos_, false);
        } else {
            playTouchMoveToBlock(from, selPos_);
            map->playTouchAni(selPos_);
        }
        selected_ = nullptr;
        CtlLevelRecord::getInstance()->addUserPlayInfo(kGestureEndMark);
        return false;
    }
    return selectTouchedCell();
}

void IG_TileMap::onCandyGestureMove(const engine::Vec2& worldPoint) {
    if (gestureDone_ || !selected_ || !selected_->beTouching()) return;
    const engine::Vec2 point = lyTouch_->convertToNodeSpace(worldPoint);
    const float dx = point.x - touchStart_.x;
    const float dy = point.y - touchStart_.y;
    if (std::fabs(dx) <= kDragThreshold && std::fabs(dy) <= kDragThreshold) return;

    // The dominant axis wins; a diagonal drag counts as vertical. Rows count downward.
    engine::Vec2 target = selPos_;
    if (std::fabs(dx) > std::fabs(dy)) {
        target.x += dx > 0 ? 1 : -1;
    } else {
        target.y += dy > 0 ? -1 : 1;
    }
    if (TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial()) {
        if (!tutorial->isTouchGuideCandy(target)) return;
    }
    targetPos_ = target;
    gestureDone_ = true;
    hideMarker();
    CtlGrid* targetCell = CtlGridMap::getInstance()->getCtlGrid(targetPos_);
    if (targetCell && targetCell->beTouching()) {
        building::CtlSdkEvent::getInstance()->addExchangeDuration();
        playTouchMoveNormal(selPos_, targetPos_, false);
    } else {
        playTouchMoveToBlock(selPos_, targetPos_);
    }
    selected_ = nullptr;
    CtlLevelRecord::getInstance()->addUserPlayInfo(kGestureEndMark);
}

void IG_TileMap::onCandyGestureEnd() {
    if (!gestureDone_) CtlGridMap::getInstance()->playTouchAni(selPos_);
}
