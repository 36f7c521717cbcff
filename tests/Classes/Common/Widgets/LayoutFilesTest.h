#pragma once
// Small layout and skeleton files written by tests into a fresh folder put in front of the
// search paths; every parsed file and play record is forgotten before and after. The layers'
// play log lines go to a capture instead of the missing Java side.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "Classes/App-Class/ReportLogCapture.h"
#include "EngineTestFixture.h"
#include "engine/assets/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"

class LayoutFolder {
public:
    LayoutFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("layout_files_") + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" +
                   test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::FileUtils::getInstance().addSearchPath(folder_.string(), true);
        forget();
    }
    ~LayoutFolder() {
        forget();
        std::filesystem::remove_all(folder_);
    }
    LayoutFolder(const LayoutFolder&) = delete;
    LayoutFolder& operator=(const LayoutFolder&) = delete;

    void write(const std::string& name, const std::string& text) const { std::ofstream(folder_ / name) << text; }
    const std::filesystem::path& path() const { return folder_; }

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

private:
    static void forget() {
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
    }

    std::filesystem::path folder_;
    ReportLogCapture playLog_;
};

// An engine test with a layout folder.
class LayoutFilesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_.emplace();
    }
    void TearDown() override {
        EngineTest::TearDown();
        folder_.reset();
        engine::FileUtils::getInstance().reset();
    }

    void writeFile(const std::string& name, const std::string& text) { folder_->write(name, text); }
    static std::string layout(const std::string& root, const std::string& timelines = "[]") {
        return LayoutFolder::layout(root, timelines);
    }
    static std::vector<std::string> played() { return LayoutFolder::played(); }

    std::optional<LayoutFolder> folder_;
};
