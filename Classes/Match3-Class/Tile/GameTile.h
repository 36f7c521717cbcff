#pragma once
// The tile under one board cell. It turns its level tile word into tile objects (lock, paper,
// pet mask, pet, filbert exit, horse road, puzzle, curtain) and plain flags (honey, spawn sign,
// portal ends). It keeps every object it made and, apart, the stack of objects that absorb hits:
// a hit goes to the top of that stack, and while the lock count is above zero the tile shields
// its piece. It also draws its background square and owns its cell's portal and spawn-sign
// effects. Engine thread only.
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/RecordStamp.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Tile/TileObj.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class TileObjHorseRoad;
struct s_portal;

// Attribute bits of a level tile word that the tile reads (0x1 and 0x8 belong to the board map).
namespace TileAttr {
inline constexpr uint32_t EXIST = 0x1;
inline constexpr uint32_t PAPER = 0x2;
inline constexpr uint32_t LOCK = 0x4;
inline constexpr uint32_t SPAWN = 0x8;
inline constexpr uint32_t FILBERT_SPAWN = 0x10;
inline constexpr uint32_t FILBERT_EXIT = 0x20;
inline constexpr uint32_t HONEY = 0x80;
inline constexpr uint32_t HORSE_ROAD = 0x100;
inline constexpr uint32_t PET_MASK = 0x400;
inline constexpr uint32_t PET = 0x800;
inline constexpr uint32_t PUZZLE = 0x1000;
inline constexpr uint32_t CURTAIN = 0x2000;
inline constexpr uint32_t FAKE = 1u << 22;
}  // namespace TileAttr

class GameTile : public engine::Node {
public:
    ENGINE_CREATE_FUNC(GameTile)
    ~GameTile() override;

    // Builds the tile's objects from the word, in hit order, and draws the background.
    void tileInit(const engine::Vec2& logicPos, int32_t tileAttr);

    const engine::Vec2& getLogicPos() const { return logicPos_; }
    uint32_t getTileAttr() const { return tileAttr_; }
    bool isFakeTile() const { return fakeTile_; }
    bool isLock() const { return lockCount_ != 0; }
    int32_t getLockCount() const { return lockCount_; }
    bool hasPet() const { return hasPet_; }
    bool hasPaper() const { return hasPaper_; }
    bool hasHoney() const { return hasHoney_; }
    bool honeyFinish() const { return honeyFinish_; }
    int32_t getHorseRoadDir() const { return horseRoadDir_; }
    int32_t getSpawnSign() const { return spawnSign_; }
    TileObj* getObjPuzzle() const { return objPuzzle_; }
    TileObj* getObjCurtain() const { return objCurtain_; }
    const s_portal* isPortalBegin() const { return portalBegin_; }
    const s_portal* isPortalEnd() const { return portalEnd_; }

    // The top object's score, 0 when nothing absorbs hits.
    int getBeatScore() const;
    std::vector<TileObj*> getBeatTileObjArr() const;
    // The same list, read in place.
    const std::vector<TileObj*>& beatTileObjs() const { return beatTileObjs_; }
    int getBeatTileObjSize() const { return static_cast<int>(beatTileObjs_.size()); }
    const std::vector<engine::RefPtr<TileObj>>& getTileObjs() const { return tileObjs_; }

    // Hits the top object; a broken object leaves both lists.
    void beat();
    void removeTileObj(TileObj* obj);
    void reduceLockCount();
    // True when every object lets the cell join matches. Read for every cell a match pass looks
    // at, so the tile counts its blocking objects as they come and go.
    bool canMergeBase() const { return mergeBlockers_ == 0; }
    bool playTouchAni();
    bool playLockIdelAni();
    bool stopLockIdelAni();
    void playHorseRoadLight();
    void playInAni(float delay);
    void playOutAni(float delay);
    void drawBg();
    void initPortal(const s_portal* portal);
    // n is the spawn-rule type of the cell; a filbert spawn point makes the sign odd.
    void initSpawnNd(int n);
    void playDropAni();
    void honeyEffect();
    // Last change of what the play record reads of the tile (its objects carry their own).
    const RecordStamp& recordStamp() const { return recordStamp_; }

private:
    GameTile() = default;

    TileObj* addTileObj(uint32_t bit, int32_t data, bool absorbsHits);
    QCoreLayer* addStaticEffect(const char* layoutName);

    engine::Vec2 logicPos_;
    RecordStamp recordStamp_;
    Recorded<uint32_t> tileAttr_{recordStamp_, 0};
    int32_t lockCount_ = 0;
    const s_portal* portalBegin_ = nullptr;
    const s_portal* portalEnd_ = nullptr;
    // Effect nodes live in the view's static-object layer; the tile keeps them alive while it
    // points at them.
    engine::RefPtr<engine::Node> portalNodeA_;
    engine::RefPtr<engine::Node> portalNodeB_;
    engine::RefPtr<QCoreLayer> spawnSignNode_;
    // The objects are nodes of the view's layers; the tile keeps those it lists alive, so a list
    // never points at a freed object.
    std::vector<engine::RefPtr<TileObj>> tileObjs_;
    std::vector<TileObj*> beatTileObjs_;  // hit order; a subset of tileObjs_; a change touches the stamp
    // The objects of tileObjs_ that keep the cell out of matches (an object's answer is fixed by
    // its kind).
    int32_t mergeBlockers_ = 0;
    bool hasPet_ = false;
    bool hasPaper_ = false;
    Recorded<bool> hasHoney_{recordStamp_, false};
    bool honeyFinish_ = false;
    int32_t horseRoadDir_ = 0;
    TileObjHorseRoad* horseRoad_ = nullptr;
    int32_t spawnSign_ = 0;
    TileObj* objPuzzle_ = nullptr;
    TileObj* objCurtain_ = nullptr;
    bool fakeTile_ = false;
};
