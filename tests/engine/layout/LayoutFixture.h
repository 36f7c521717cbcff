#pragma once
// Engine tests over layout files: a running scene, a fresh resource root in a temporary folder
// for the files a test writes, and the layout reader's process-wide state reset around each test.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineTestFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutSwitches.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineProperties.h"
#include "engine/render/GLProgramCache.h"

namespace engine::testing {

class LayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("marlowen-layout-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        resetShared();
        FileUtils::getInstance().setResourceRoot(root_.string());
        step();  // the scene enters
    }

    void TearDown() override {
        EngineTest::TearDown();
        resetShared();
        std::filesystem::remove_all(root_);
    }

    static void resetShared() {
        FileUtils::getInstance().reset();
        LayoutReader::clearCache();
        LayoutReader::setCacheBypass({});
        LayoutSwitches::shared() = LayoutSwitches{};
        NodeLoaderLibrary::resetDefaultLoaders();
        TimelineProperties::reset();
        AnimationManager::clearPlayRecords();
        AudioEngine::reset();
        SpriteFrameCache::getInstance()->reset();
        TextureCache::getInstance()->reset();
        GLProgramCache::getInstance()->reset();  // also drops the shared program states
    }

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    // A layout document around a root node and a list of timelines.
    static std::string layout(const std::string& root, const std::string& timelines = "[]",
                              const std::string& extra = "") {
        return R"({"format": "layout", "version": 1, )" + extra + R"("timelines": )" + timelines +
               R"(, "root": )" + root + "}";
    }

    std::filesystem::path root_;
};

}  // namespace engine::testing
