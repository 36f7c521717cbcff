#pragma once
// A fresh resource root and writable directory under a temporary folder for each test, with the
// file utilities pointed at them and reset afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/FileUtils.h"

namespace assets_test {

class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Numbered as well: a test run again in the process (--gtest_repeat) gets folders the
        // process has never seen, as its first run did (the utilities keep files by path).
        static int runs = 0;
        base_ = std::filesystem::temp_directory_path() /
                ("marlowen-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + "-" +
                 info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_ / "res");
        files().reset();
        files().setResourceRoot((base_ / "res").string());
        files().setWritablePath((base_ / "data").string());
    }

    void TearDown() override {
        files().reset();
        std::filesystem::remove_all(base_);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    std::string base() const { return base_.string() + "/"; }
    std::string resourceRoot() const { return (base_ / "res").string() + "/"; }
    std::string writable() const { return files().getWritablePath(); }

    // Writes a file (parents created) and returns its path.
    static std::string put(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

private:
    std::filesystem::path base_;
};

}  // namespace assets_test
