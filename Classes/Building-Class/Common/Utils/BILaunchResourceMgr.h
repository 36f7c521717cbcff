#pragma once
// Prepares what the house side needs before the map: the INIT sprite sheets and pictures, three
// start-up functions (map, tasks, grids of map 1) and the pictures of the map items visible at
// the saved map position. It keeps no sound list, so it has no sound stage.
//
// Like the match-three loader: a blocking load that runs once, and a staged load whose stages
// run in order (sheets, pictures, start-up functions one per 0.01 s step, map item pictures),
// with a percentage after every finished item and a completion at the end. A sheet or map item
// picture that does not exist counts as finished at once. The map item stage weighs 80 in all,
// however many stems it has. Engine thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace building {

class LaunchResourceMgr {
public:
    using Completion = std::function<void()>;
    using Progress = std::function<void(float percent)>;

    static constexpr const char* kLoadFunKey = "loadNextResources-loadFun";
    static constexpr float kStepDelay = 0.01f;
    static constexpr float kMapItemWeight = 80;

    static LaunchResourceMgr* getInstance();
    // Drops the singleton (tests).
    static void destroyInstance();

    void loadResources();
    void loadResourcesAsync(Completion onComplete, Progress onProgress);
    void loadNextResources();
    void updatePercentage();

    float getTotalWeight() const { return totalWeight_; }
    const std::vector<std::string>& getMapItemStems() const { return mapItems_; }

private:
    LaunchResourceMgr();

    void loadSheets();
    void loadPictures();
    void loadSounds();
    void runNextFunction();
    void loadMapItems();
    void finish();
    // Counts one sheet or map item and goes on when its stage is complete.
    void countSheet();
    void countMapItem();
    static void logLabel(const std::string& label);
    static void logMissing(const std::string& path);

    bool started_ = false;
    std::vector<std::string> plists_;
    std::vector<std::string> images_;
    std::vector<std::string> sounds_;  // never filled
    std::vector<std::function<void()>> functions_;
    std::vector<std::string> mapItems_;
    int32_t plistsDone_ = 0;
    int32_t imagesDone_ = 0;
    int32_t soundsDone_ = 0;
    int32_t functionsDone_ = 0;
    int32_t mapItemsDone_ = 0;
    float totalWeight_ = 0;
    Completion onComplete_;
    Progress onProgress_;
};

}  // namespace building
