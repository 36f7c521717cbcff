#pragma once
// The level scene. While a level runs it is M3GVar::_lyGame: the constructor sets that pointer
// and the destructor clears it, so there is at most one level scene at a time.
//
// The looping sound of a water level is shared by its users: the first start plays it at once,
// each start adds a user, and it is replayed on the scene's timer at the stored interval until
// stopLoopAudio.
//
// The effect layers pieces and effects draw into share the board's point space. Until the scene
// is read from its layout file they are plain child layers made by init, in the layout's order:
// "lyEfx_down_one", "lyEfx_down", "lyEfx", "lyEfx_up_one", then the flight layer "lyCol".
#include <cstdint>
#include <string>

#include <vector>

#include "Match3-Class/UI/LyGameDefine.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class CaptureNode;
class CellGoal;

class LyGame : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LyGame)
    ~LyGame() override;

    bool init() override;

    // A non-empty name replaces the stored sound, a non-zero interval (seconds) the stored one.
    // Plays only in a level scene with water.
    void playLoopAudio(const std::string& name, float interval);
    // Stops the looping sound, forgets its users and cancels the replay.
    void stopLoopAudio();

    // True once the water exists (levels with goal kind 8).
    bool isFilbertLevel() const { return water_ != nullptr; }

    // The main effect layer, at the node's z-order on it.
    void addChildToLyEfx(engine::Node* node, int32_t zOrder);
    engine::Node* getLyEfx() const { return lyEfx_; }
    engine::Node* getLyEfxDown() const { return lyEfxDown_; }
    engine::Node* getLyEfxDownOne() const { return lyEfxDownOne_; }
    engine::Node* getLyEfxUpOne() const { return lyEfxUpOne_; }
    // The collection-flight layer, at the default z-order.
    void addChildToLyCol(engine::Node* node);
    engine::Node* getLyCol() const { return lyCol_; }

    // --- What the board's effects use ---------------------------------------------------------
    // Shakes the board with the move list of the type. So far the shake is only recorded.
    void shakePlay(SHAKE_TYPE type);
    const std::vector<SHAKE_TYPE>& getShakeLog() const { return shakeLog_; }
    // Nudges the piece of a resting, hittable, unlocked cell by the offset (board points) and
    // back: a wait of 0.0667 s (none with noDelay), 0.1333 s out, 0.0667 s back, then the piece
    // sits on its cell centre again while the cell still rests, and its push offset is cleared.
    // Nothing when skip is set, the piece cannot move, or it already holds this non-zero offset.
    void candyMoveActionBySpe(const engine::Vec2& cell, const engine::Vec2& offset, bool skip, bool noDelay);
    // The goal counter of the goal index; null (logged) outside the level's goal list.
    CellGoal* getCellGoal(int32_t index);

    // The node that draws the board through shader effects; the bombs add their shock waves to
    // it. Null until the scene sets one up.
    CaptureNode* _captureNode = nullptr;

protected:
    LyGame();

    // The water of a water level; null until the water is created.
    engine::Node* water_ = nullptr;
    engine::Node* lyEfxDownOne_ = nullptr;
    engine::Node* lyEfxDown_ = nullptr;
    engine::Node* lyEfx_ = nullptr;
    engine::Node* lyEfxUpOne_ = nullptr;
    engine::Node* lyCol_ = nullptr;

private:
    void playLoopSoundOnce();

    int loopAudioCount_ = 0;
    int loopAudioId_ = -1;
    std::string loopAudioName_;
    float loopAudioInterval_ = 0;
    std::vector<SHAKE_TYPE> shakeLog_;
    std::vector<CellGoal*> cellGoals_;  // children of this scene
};
