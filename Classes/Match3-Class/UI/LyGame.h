#pragma once
// The level scene: the layer that holds one level while it is played, read from the layout file
// "lyGame". It carries the board view, the score bar with its star marks, the move counter, the
// goal counter cells, the settings drawer and the five effect layers the board, the pieces and
// the board effects draw into. While a level runs it is M3GVar::_lyGame: the constructor sets
// that pointer and the destructor clears it, so there is at most one level scene at a time.
//
// On entering the scene it lays itself out for the window, builds the goal cells and shows the
// goal tip, whose close starts the board. At the end of the level the board's controllers call
// onGameWin, onGameLose or onGameContinue; during the bonus time after a win it shows the skip
// button.
//
// It also owns the animations that act on the board as a whole: the water of water levels with
// its looping sound, the board shakes of the effect-timing configuration, the jump wave after two
// bombs are combined, the move-light hint every 12 s and the short push of pieces next to a
// clearing effect.
//
// The effect layers share the board's point space. A scene made without its layout file gets
// plain effect layers when it enters, in the layout's order: "lyEfx_down_one", "lyEfx_down",
// "lyEfx", "lyEfx_up_one", then the flight layer "lyCol".
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/UI/LyGameDefine.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class CaptureNode;
class CellGoal;
class GameCandyNormal;
class LyGameWin;
class LySettings;

namespace engine {
class EventListenerCustom;
class Label;
class Sprite;
}  // namespace engine

class LyGame : public QCoreLayer {
public:
    static constexpr int kLayerTag = 1987;
    static constexpr int kTransitionTag = 1988;
    static constexpr int kWinDialogZ = 101;
    static constexpr int kSkipLayerZ = 100;

    // A scene without layout members (the loader's node).
    static LyGame* create();
    // The level scene read from "lyGame" with the loaders of its classes; unparented. A file
    // that cannot be read gives an empty scene (logged).
    static LyGame* Layer();
    // Starts the transition to the house map, unless one (tag 1988) is already running.
    static void backToMap();
    // As backToMap, and the transition keeps the level id.
    static void backToMapAndRetry(int32_t level);

    ~LyGame() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    // --- Layers ---------------------------------------------------------------------------
    // The main effect layer, at the node's z-order on it.
    void addChildToLyEfx(engine::Node* node, int32_t zOrder);
    // The collection-flight layer, at the node's own z-order.
    void addChildToLyCol(engine::Node* node);
    engine::Node* getLyEfx() const { return lyEfx_; }
    engine::Node* getLyEfxDown() const { return lyEfxDown_; }
    engine::Node* getLyEfxDownOne() const { return lyEfxDownOne_; }
    engine::Node* getLyEfxUpOne() const { return lyEfxUpOne_; }
    engine::Node* getLyCol() const { return lyCol_; }

    // --- Goals, moves and score -------------------------------------------------------------
    // The counter cell of the goal at that position of the level's goal list; null (logged) for a
    // position out of range.
    CellGoal* getCellGoal(int32_t index) const;
    const std::vector<engine::RefPtr<CellGoal>>& getCellGoals() const { return cellGoals_; }
    // World position of the move counter's origin.
    engine::Vec2 getLimitPos() const;
    engine::Label* getScoreLabel() const { return lbGameScore_; }
    engine::Sprite* getSpScoreProgress() const { return spScoreProgress_; }
    // Shows the moves left; plays the counter's "tip" at 10 or fewer while the level is not won.
    void updateMove();
    // Star 1, 2 or 3 reached: its mark plays "enable".
    void onStarReach(int32_t star);
    // A custom property of the layout as an int; 0 when the layout has none of that name.
    int32_t getCustomInt(const std::string& name) const;

    // --- Settings drawer ------------------------------------------------------------------------
    void enableSetting(bool enabled);
    LySettings* getSettings() const { return settings_; }

    // --- End of the level -----------------------------------------------------------------------
    // A won level with the score's stars (0 becomes 1 to 3 at random): the win dialog.
    void onGameWin(int32_t stars);
    void onGameLose(LOSE_TYPE type);
    void onGameContinue(LOSE_TYPE type);
    void showSkipBtn();
    void removeSkipBtn();
    QCoreLayer* getSkipLayer() const { return skipLayer_; }

    // --- Board shakes -----------------------------------------------------------------------------
    // Rebuilds the eleven shake tables from the effect-timing configuration.
    void initShakeArr();
    // The tables of a shake text: per shake, its offsets and its durations in frames.
    struct ShakeTables {
        std::vector<std::vector<engine::Vec2>> offsets;
        std::vector<std::vector<int32_t>> frames;
    };
    static ShakeTables parseShakeText(const std::string& text);
    const ShakeTables& getShakeTables() const { return shakes_; }
    void shakePlay(SHAKE_TYPE type);
    // The shakes asked for so far, in order, played or not.
    const std::vector<SHAKE_TYPE>& getShakeLog() const { return shakeLog_; }
    void shakeKillAll();
    void tilemapShakeH(float delay, engine::Node* node);
    void tilemapShakeV(float delay, engine::Node* node);

    // --- Pieces ------------------------------------------------------------------------------------
    // Starts the jump wave from two combined bombs, the first being its centre, or extends the
    // running one.
    void startJumpCandy(const engine::Vec2& a, const engine::Vec2& b);
    // Pushes the piece of the cell by the offset and back.
    void candyMoveActionBySpe(const engine::Vec2& cell, const engine::Vec2& offset, bool ignore, bool noDelay);
    // One pass of the move-light hint: at most one plain candy per colour lights up.
    void startMoveLight();

    // --- Water -------------------------------------------------------------------------------------
    void waterInit();
    void waterPlayAniUp();
    void waterPlayAniDown();
    // True once the water exists (levels with goal kind 8).
    bool isFilbertLevel() const { return water_ != nullptr; }
    // The raised water surface's y in the board view's space; 0 before it rises.
    float getWaterY() const { return waterY_; }
    // The capture node that wraps the board; the bombs add their shock waves to it. Null until
    // the scene's layout is read.
    CaptureNode* getCaptureNode() const { return captureNode_; }
    // Tests of the effects: a capture node of their own in a scene without its layout.
    void setCaptureNode(CaptureNode* node) { captureNode_ = node; }
    engine::Node* getWater() const { return water_; }

    // A non-empty name replaces the stored sound, a non-zero interval (seconds) the stored one.
    // Plays only in a level scene with water.
    void playLoopAudio(const std::string& name, float interval);
    // Stops the looping sound, forgets its users and cancels the replay.
    void stopLoopAudio();

protected:
    LyGame();
    bool init() override;

    // The water of a water level; null until the water is created.
    engine::Node* water_ = nullptr;

private:
    void bindOnLoaded();
    void moveUnderScene(engine::Node* node);
    void ensureEffectLayers();
    void raiseBoardForTallWindow();
    void buildGoalCells();
    void scaleBoardLayers();
    void placeTopBar();
    std::vector<engine::Node*> boardLayers() const;
    void showWinDialog(LyGameWin* dialog, int32_t stars);
    void playLoopSoundOnce();
    void jumpStep();

    // Layout members.
    engine::Node* ndTop_ = nullptr;
    LySettings* settings_ = nullptr;
    engine::Node* imgBg_ = nullptr;
    engine::Sprite* spScoreProgress_ = nullptr;
    engine::Node* ndGoal_ = nullptr;
    std::array<QCoreLayer*, 3> gameStars_{};
    QCoreLayer* moveLimitNd_ = nullptr;
    engine::Label* lbGameScore_ = nullptr;
    engine::Label* lbLevel_ = nullptr;
    engine::Node* lyEfxDown_ = nullptr;
    engine::Node* lyEfxDownOne_ = nullptr;
    engine::Node* lyEfx_ = nullptr;
    engine::Node* lyEfxUpOne_ = nullptr;
    engine::Node* lyCol_ = nullptr;
    engine::Node* ndShake1_ = nullptr;
    engine::Node* ndShake2_ = nullptr;
    engine::Node* lyWater_ = nullptr;

    float waterY_ = 0;
    engine::Vec2 waterStartPos_;
    engine::RefPtr<engine::Node> waterHold_;  // the water outlives its removal when lowered
    int loopAudioCount_ = 0;
    std::vector<engine::RefPtr<CellGoal>> cellGoals_;
    engine::RefPtr<engine::EventListenerCustom> starReachListener_;
    std::map<std::string, int32_t> customProperties_;
    int loopAudioId_ = -1;
    std::string loopAudioName_;
    float loopAudioInterval_ = 0;
    ShakeTables shakes_;
    std::vector<SHAKE_TYPE> shakeLog_;
    engine::Vec2 shakeStartPos_;
    std::vector<engine::Vec2> jumpFrontier_;
    std::array<bool, 90> jumpVisited_{};
    engine::Vec2 jumpCentre_;
    QCoreLayer* skipLayer_ = nullptr;
    CaptureNode* captureNode_ = nullptr;
    bool layoutLoaded_ = false;
};
