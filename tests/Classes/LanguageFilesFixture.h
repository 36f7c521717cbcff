#pragma once
// A fresh resource root for the text lookups: each test writes the property lists it needs, sets
// the device language, and starts with no text object and empty tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/LocalizationStr.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Application.h"

class LanguageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("texts-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        resetAll();
        engine::FileUtils::getInstance().setResourceRoot(root_.string());
    }

    void TearDown() override {
        resetAll();
        std::filesystem::remove_all(root_);
    }

    static void resetAll() {
        LocalizationStr::destroyInstance();
        building::LocalizationStr::destroyInstance();
        engine::Application::getInstance().reset();
        engine::FileUtils::getInstance().reset();
        M3GVar::_levelType = savedLevelType_;
    }

    static void setDeviceLanguage(const std::string& code) {
        engine::Application::getInstance().setCurrentLanguageCode(code);
    }

    // A dictionary of string entries, written as a property list under the resource root.
    void writeTable(const std::string& name, const std::map<std::string, std::string>& entries) const {
        std::string body;
        for (const auto& [key, text] : entries) body += "<key>" + key + "</key><string>" + text + "</string>";
        writeRaw(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
                           "</dict></plist>");
    }

    void writeRaw(const std::string& name, const std::string& text) const {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    static inline const int savedLevelType_ = M3GVar::_levelType;
};
