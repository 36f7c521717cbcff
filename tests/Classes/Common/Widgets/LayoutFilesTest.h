#pragma once
// An engine test that writes small layout and skeleton files into a fresh folder put in front of
// the search paths, and forgets every parsed file and play record afterwards.
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineTestFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"

class LayoutFilesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("layout_files_") + test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::FileUtils::getInstance().addSearchPath(folder_.string(), true);
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(folder_);
    }

    void writeFile(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    // A layout document around the root node, with the timelines given as a JSON array.
    static std::string layout(const std::string& root, const std::string& timelines = "[]") {
        return R"({"format": "layout", "version": 1, "timelines": )" + timelines + R"(, "root": )" + root + "}";
    }

    // The timelines played so far, as "file:timeline".
    static std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& record : engine::AnimationManager::playRecords()) out.push_back(record.file + ":" + record.timeline);
        return out;
    }

    std::filesystem::path folder_;
};
