#pragma once
// Map files plus the item assets the fixture configurations name: skeletons with timed
// animations, a layout with timelines, the floor's program and pictures. A running scene takes
// the items; the item pickers' layouts; time moves only by frames of 1/60 s.
#include <string>
#include <vector>

#include "Building-Class/Common/Utils/BIQCoreSpine.h"
#include "MapFilesFixture.h"
#include "PickerLayouts.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/GLProgramCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game_test {

class MapItemsFixture : public MapFilesFixture {
protected:
    void SetUp() override {
        MapFilesFixture::SetUp();
        forgetAssets();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        for (const auto& [file, text] : pickerLayouts()) putResource(file, text);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        forgetAssets();
        MapFilesFixture::TearDown();
    }
    static void forgetAssets() {
        building::QCoreSpine::_mSkeletonDataMap.clear();
        building::QCoreSpine::_mAtlasMap.clear();
        engine::SkeletonAnimation::clearPlayRecords();
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
        engine::TextureCache::getInstance()->reset();
        engine::GLProgramCache::getInstance()->reset();
    }

    // A skeleton "<stem>.skel" with the animations and their durations.
    void putSkeleton(const std::string& stem, const std::vector<std::pair<std::string, float>>& animations) {
        std::string list;
        for (const auto& [name, duration] : animations)
            list += (list.empty() ? "" : ", ") + std::string("{\"name\": \"") + name +
                    "\", \"duration\": " + std::to_string(duration) + "}";
        putResource(stem + ".skel", R"({"format": "skeleton", "version": 1, "animations": [)" + list + "]}");
    }
    // A layout "<stem>.ccbi" whose root is a house layer, with the timelines and durations.
    void putLayout(const std::string& stem, const std::vector<std::pair<std::string, float>>& timelines) {
        std::string list;
        for (const auto& [name, duration] : timelines)
            list += (list.empty() ? "" : ", ") + std::string("{\"name\": \"") + name +
                    "\", \"duration\": " + std::to_string(duration) + "}";
        putResource(stem + ".ccbi", R"({"format": "layout", "version": 1, "timelines": [)" + list +
                                        R"(], "root": {"class": "QCoreLayer"}})");
    }
    void putPng(const std::string& name, int width, int height) {
        const std::vector<unsigned char> png = testing_support::makePng(width, height);
        putResource(name, std::string(png.begin(), png.end()));
    }

    // The animations set on skeletons of the file so far, in order.
    static std::vector<std::string> spinePlays(const std::string& skeletonFile) {
        std::vector<std::string> names;
        for (const auto& record : engine::SkeletonAnimation::playRecords())
            if (record.skeletonFile == skeletonFile) names.push_back(record.animation);
        return names;
    }
    // The timelines played so far, as "file:timeline".
    static std::vector<std::string> layoutPlays() {
        std::vector<std::string> out;
        for (const auto& record : engine::AnimationManager::playRecords()) out.push_back(record.file + ":" + record.timeline);
        return out;
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    static void frames(int n, float dt = engine::Director::DEFAULT_FRAME) { engine::Director::getInstance()->stepFrames(n, dt); }

    engine::Scene* scene_ = nullptr;
};

}  // namespace game_test
