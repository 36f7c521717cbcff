#pragma once
// The A/B level test: moves players between whole level sets. A new player may get any set of
// the configuration; a later player stays in a set the configuration still lists, and otherwise
// moves only to a set marked for forced update whose level range holds the current level.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlLevelTestModule.h"

struct ABLevelTestCfg {
    std::string url;
    int32_t apply_st_lv = 0;
    int32_t apply_et_lv = 0;
    int32_t focus_update = 0;  // non-zero: the set is forced on players outside the test
};

class CtlABLevelTestModule : public CtlLevelTestModule {
public:
    static CtlABLevelTestModule* getInstance();

    void parseCfg(const json11::Json& cfg) override;
    void checkLevelUpdate() override;
    void downloadSuccess() override;

    const std::map<int32_t, ABLevelTestCfg>& getCfgs() const { return cfgs_; }
    const std::vector<int32_t>& getCandidates() const { return candidates_; }
    bool isForcedUpdate() const { return forcedUpdate_; }
    int32_t getChosenLevelType() const { return chosenLevelType_; }

private:
    CtlABLevelTestModule() = default;

    void init();
    int32_t getRandomLevelType() const;
    // Deletes the old level set's files from the writable directory.
    void removeOldRes() const;
    void synchronous() const;
    void finishCheck() const { dispatchFinish(); }

    std::map<int32_t, ABLevelTestCfg> cfgs_;
    bool forcedUpdate_ = false;
    std::vector<int32_t> candidates_;
    int32_t chosenLevelType_ = 0;
};
