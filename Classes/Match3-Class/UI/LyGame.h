#pragma once
// The level scene. While a level runs it is M3GVar::_lyGame: the constructor sets that pointer
// and the destructor clears it, so there is at most one level scene at a time.
//
// The looping sound of a water level is shared by its users: the first start plays it at once,
// each start adds a user, and it is replayed on the scene's timer at the stored interval until
// stopLoopAudio.
#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

class LyGame : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LyGame)
    ~LyGame() override;

    // A non-empty name replaces the stored sound, a non-zero interval (seconds) the stored one.
    // Plays only in a level scene with water.
    void playLoopAudio(const std::string& name, float interval);
    // Stops the looping sound, forgets its users and cancels the replay.
    void stopLoopAudio();

    // True once the water exists (levels with goal kind 8).
    bool isFilbertLevel() const { return water_ != nullptr; }

protected:
    LyGame();

    // The water of a water level; null until the water is created.
    engine::Node* water_ = nullptr;

private:
    void playLoopSoundOnce();

    int loopAudioCount_ = 0;
    int loopAudioId_ = -1;
    std::string loopAudioName_;
    float loopAudioInterval_ = 0;
};
