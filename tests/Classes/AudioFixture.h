#pragma once
// GameStoreFixture plus a fresh audio engine record and audio manager, a running scene, and empty
// sound files under the resource root (the audio engine plays only files that exist).
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "engine/assets/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace game_test {

class AudioFixture : public GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        engine::AudioEngine::reset();
        CtlAudioMgr::destroyInstance();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }

    void TearDown() override {
        CtlAudioMgr::destroyInstance();
        engine::Director::getInstance()->reset();
        engine::AudioEngine::reset();
        GameStoreFixture::TearDown();
    }

    static CtlAudioMgr* audio() { return CtlAudioMgr::getInstance(); }
    static engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
    static void frames(int n) { engine::Director::getInstance()->stepFrames(n); }

    void putSounds(std::initializer_list<std::string> names) const {
        for (const std::string& name : names) putResource(name, "");
    }

    // The files played so far, in order.
    static std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::callsOf("play2d")) files.push_back(call.file);
        return files;
    }
    // The volume of a live id; -1 when the id is not live (stopped or never played).
    static float volumeOf(int audioId) {
        const auto* instance = engine::AudioEngine::instance(audioId);
        return instance == nullptr ? -1.0f : instance->volume;
    }
    static bool isLive(int audioId) { return engine::AudioEngine::instance(audioId) != nullptr; }
};

}  // namespace game_test
