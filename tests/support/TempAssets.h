#pragma once
// A fresh resource root (served as "assets/") for one test, removed afterwards, with the
// director, the texture, sprite-frame and program caches and the audio engine put back to their
// start state. runScene() gives a running scene for tests that need nodes to tick.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PngFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/scene/Scene.h"

class TempAssets : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("engine2-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        resetAll();
        engine::FileUtils::getInstance().setResourceRoot(root_.string());
        engine::FileUtils::getInstance().setWritablePath((root_ / "writable").string());
    }

    void TearDown() override {
        resetAll();
        std::filesystem::remove_all(root_);
    }

    static void resetAll() {
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        engine::AudioEngine::reset();
        engine::FileUtils::getInstance().reset();
        engine::GLProgramCache::getInstance()->reset();
    }

    engine::Scene* runScene() {
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }

    static void step(int frames = 1, float dt = engine::Director::DEFAULT_FRAME) {
        engine::Director::getInstance()->stepFrames(frames, dt);
    }

    std::string path(const std::string& name) const { return (root_ / name).string(); }
    // Where the file utilities find the name.
    static std::string fullPath(const std::string& name) {
        return engine::FileUtils::getInstance().fullPathForFilename(name);
    }

    void writeFile(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    void writePng(const std::string& name, int width, int height, bool alpha = true) const {
        ASSERT_TRUE(testing_support::writePng(path(name), width, height, alpha));
    }

    std::filesystem::path root_;
};
