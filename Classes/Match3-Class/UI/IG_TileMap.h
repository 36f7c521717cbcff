#pragma once
// The board's view: four 810 x 900 layers (touch surface, board edge, tiles and pieces, static
// tile objects) read from a layout file. On scene entry it resets every level controller, lays the
// board out on screen, builds the tiles, the starting pieces, the spawn points and portals, and
// raises "EVENT_START_LEVEL"; on exit it ends the controllers again. Once the level's opening is
// over it drives the board update every frame.
//
// There is one board view at a time: M3GVar::_IG_TileMap points to it from construction to
// destruction. Engine thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/ZelDir.h"
#include "engine/base/Geometry.h"

class CtlGrid;
class GameCandy;
class TileEdgeBuilder;

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class FiniteTimeAction;
}

inline constexpr const char* EVENT_START_LEVEL = "EVENT_START_LEVEL";
inline constexpr const char* EVENT_LYGAMETIP_OUT = "EVENT_LYGAMETIP_OUT";
inline constexpr const char* EVENT_TUTORIAL_NEXTSTEP = "EVENT_TUTORIAL_NEXTSTEP";

class IG_TileMap : public QCoreLayer {
public:
    static constexpr float kCellSize = 90.0f;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 10;
    static constexpr float kMinScale = 0.8f;
    static constexpr float kMaxScale = 0.9090909f;

    static IG_TileMap* create();
    // A board view read alone from the layout file "IG_TileMap".
    static IG_TileMap* Layer();

    ~IG_TileMap() override;

    void onEnter() override;
    void onExit() override;
    // One frame of play: the board update, then the play record.
    void update(float dt) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Once the layout is read the touch surface gets its touch listener.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::Node* getLyCandy() const { return lyCandy_; }
    engine::Node* getLyEdge() const { return lyEdge_; }
    engine::Node* getLyStaticObj() const { return lyStaticObj_; }
    engine::Node* getLyTouch() const { return lyTouch_; }
    void addChildToLyCandy(engine::Node* node, int32_t zOrder);
    int32_t getMapMinX() const { return mapMinX_; }
    int32_t getMapMaxX() const { return mapMaxX_; }
    int32_t getMapMinY() const { return mapMinY_; }
    int32_t getMapMaxY() const { return mapMaxY_; }
    // The draw node the tiles draw their backgrounds into, made on the edge layer on first call.
    engine::DrawNode* getTileBg();
    // The 90 x 90 rectangle centred on the cell's board point.
    engine::Rect getCandyRect(const engine::Vec2& cell) const;
    // Direction from one cell to another: by column when the columns differ, else by row.
    static ZEL_DIR getDir(const engine::Vec2& from, const engine::Vec2& to);

    // A new piece of the kind put into the cell, the piece layer and the cell's board point; null
    // (logged, cell untouched) for a kind without a piece class.
    GameCandy* createCandy(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data);

    // Plays a layout's timeline once on the cell, in the level scene's effect layer.
    void playEfxInLogicPos(const std::string& layoutName, const std::string& timeline, const engine::Vec2& cell);

    // Swaps the pieces of two neighbouring cells with the swap layout's animation; when it ends a
    // player swap leaves both cells waiting for the match test, a swap back returns both to rest.
    // A player swap reserves a move at once; a special combination takes over instead.
    void playTouchMoveNormal(const engine::Vec2& from, const engine::Vec2& to, bool isSwapBack);
    // The piece bumps toward a cell it cannot swap with and comes back; no move is counted.
    void playTouchMoveToBlock(const engine::Vec2& from, const engine::Vec2& to);
    // The move of a swapped piece from one cell to the other: the track of the swap layout's node
    // "candy1" or "candy2" in the direction's timeline ("up", "down", "left", "right"), offset to
    // from's board point. A layout without that track gives a straight move over the timeline's
    // length instead.
    engine::FiniteTimeAction* getEaseMoveAction(const engine::Vec2& from, const engine::Vec2& to, ZEL_DIR dir,
                                                QCoreLayer* layer);
    // The name of the swap timeline of a direction.
    static const char* swapTimelineName(ZEL_DIR dir);
    // Drops the selection marker when it marks this cell.
    void resetSelectGrid(CtlGrid* cell);

    // The board's entry and exit fades, radiating from the centre of the used rectangle (entry)
    // or from the last drag target (exit); each returns the largest delay it gave.
    float doInAction();
    float doQuitAction();
    // The level's goal tip has closed (first call only): the level scene plays "in", then the
    // board comes in, then play starts and "EVENT_LYGAMETIP_OUT" is raised.
    void lyGameTipFinish();
    void showBoost();
    // Play starts: the per-frame update runs and the first-start lock is lifted.
    void startUpdate();
    void recordLevelStatus();
    engine::Vec2 getCenterPos() const;

    float getTileMapScale() const { return scale_; }
    CtlGrid* getSelectedGrid() const { return selected_; }
    const engine::Vec2& getSelPos() const { return selPos_; }
    const engine::Vec2& getTargetPos() const { return targetPos_; }
    QCoreLayer* getSelectMarker() const { return selectMarker_; }
    bool isStarted() const { return isScheduled(kUpdateKey); }

protected:
    IG_TileMap();
    bool init() override;

    // A string, not a literal: the bot asks isStarted() every frame, and a key this long would
    // be copied to the heap on each question.
    inline static const std::string kUpdateKey{"IG_TileMap_update"};

    // Lays the board out: the used rectangle, the board offset that centres it, and the scale.
    void layoutMap();
    void initTileLayer();
    void initCandyLayer();
    void initMapObj();

private:
    void resetControllersOnEnter();
    void endControllersOnExit();
    // A layer member the layout did not provide is replaced by an empty one, so the board still
    // builds.
    engine::Node* ensureLayer(engine::Node*& member, const char* name);
    // Creates the piece a starting cell's candy word describes; a kind without a class falls back
    // to a plain candy of a colour from the initial list.
    GameCandy* createStartCandy(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data);
    float radialDelay(const engine::Vec2& cell, const engine::Vec2& centre, float step) const;

    // --- Touch input ---
    void attachTouchListener();
    // True when the touch is claimed, so that its moves and its end follow.
    bool onCandyGestureBegin(const engine::Vec2& worldPoint);
    void onCandyGestureMove(const engine::Vec2& worldPoint);
    void onCandyGestureEnd();
    // The touched cell becomes the selection when it can move (true); otherwise the selection is
    // dropped and the touched cell plays its touch reaction (false).
    bool selectTouchedCell();
    void showMarkerAt(CtlGrid* cell);
    void hideMarker();
    static bool isNeighbour(const engine::Vec2& a, const engine::Vec2& b);
    // The board's entry, then play starts once its longest delay has passed.
    void bringBoardIn();
    // The end of a swap animation: the cells take each other's pieces.
    void finishSwap(const engine::Vec2& from, const engine::Vec2& to, bool isSwapBack);

    engine::Vec2 selPos_{-1, -1};
    engine::Vec2 targetPos_;
    int32_t mapMinX_ = 8;
    int32_t mapMaxX_ = 0;
    int32_t mapMinY_ = 9;
    int32_t mapMaxY_ = 0;
    engine::Vec2 touchStart_;
    CtlGrid* selected_ = nullptr;
    QCoreLayer* selectMarker_ = nullptr;
    bool gestureDone_ = false;
    std::unique_ptr<TileEdgeBuilder> edgeBuilder_;
    bool tipFinished_ = false;
    engine::DrawNode* tileBg_ = nullptr;
    engine::Node* lyTouch_ = nullptr;
    engine::Node* lyEdge_ = nullptr;
    engine::Node* lyCandy_ = nullptr;
    engine::Node* lyStaticObj_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    float scale_ = kMinScale;
};
