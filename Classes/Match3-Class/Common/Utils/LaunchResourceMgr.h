#pragma once
// Prepares what the match-three side needs before its first screen: the INIT sprite sheets,
// pictures and sounds, two start-up functions (the shader programs, the pool) and the layer pools
// of the object pool's preload list.
//
// Two modes. loadResources blocks and does everything at once (only the first call of either
// mode lets it run). loadResourcesAsync runs the stages in order, each once its list is done:
// sheets, pictures and sounds are all issued at once and counted as they arrive; the start-up
// functions and the layer pools run one per step, with a 0.01 s one-shot on the running scene
// between steps, so that no frame carries more than one. A percentage goes to the progress
// callback after every finished item, and the completion callback runs at the end. The counters
// are never reset: a staged load started after one finished completes at once.
//
// Each stage and the end log a line with the time taken since the previous line (processor
// clock). Engine thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlGamePool.h"

class LaunchResourceMgr {
public:
    using Completion = std::function<void()>;
    using Progress = std::function<void(float percent)>;

    static constexpr const char* kLoadFunKey = "loadNextResources-loadFun";
    static constexpr const char* kLoadLayoutKey = "loadNextResources-loadLayout";
    static constexpr float kStepDelay = 0.01f;

    static LaunchResourceMgr* getInstance();
    // Drops the singleton (tests).
    static void destroyInstance();

    void loadResources();
    void loadResourcesAsync(Completion onComplete, Progress onProgress);
    void loadNextResources();
    void updatePercentage();
    // Builds the "laser" and "shockwave" programs into the program cache.
    void createShaderGLProgram();

    float getTotalWeight() const { return totalWeight_; }
    bool isStarted() const { return started_; }

private:
    LaunchResourceMgr();

    void loadSheets();
    void loadPictures();
    void loadSounds();
    void runNextFunction();
    void runNextLayoutPool();
    void finish();
    void scheduleNextStep(const char* key);
    // The loader's timing line, then the log clock restarts.
    static void logLabel(const std::string& label);

    bool started_ = false;
    // The fixed lists of the match-three side and the pool's preload list, all kept for the process.
    const std::vector<std::string>& plists_;
    const std::vector<std::string>& images_;
    const std::vector<std::string>& sounds_;
    std::vector<std::function<void()>> functions_;
    const std::vector<s_layout_preload>& layouts_;
    int32_t plistsDone_ = 0;
    int32_t imagesDone_ = 0;
    int32_t soundsDone_ = 0;
    int32_t functionsDone_ = 0;
    int32_t layoutsDone_ = 0;
    float totalWeight_ = 0;
    Completion onComplete_;
    Progress onProgress_;
};
