#pragma once
// The single level test: puts new players into level set 30000 and records, as a custom value of
// the statistics record, which downloaded variant of it they play.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlLevelTestModule.h"

struct SingleLevelTestCfg {
    std::string url;
    int32_t apply_st_lv = 0;
    int32_t apply_et_lv = 0;
};

class CtlSingleLevelTestModule : public CtlLevelTestModule {
public:
    static constexpr int32_t kLevelType = 30000;

    static CtlSingleLevelTestModule* getInstance();

    void parseCfg(const json11::Json& cfg) override;
    void checkLevelUpdate() override;
    void downloadSuccess() override;

    const std::map<int32_t, SingleLevelTestCfg>& getCfgs() const { return cfgs_; }
    const std::vector<int32_t>& getCandidates() const { return candidates_; }
    int32_t getChosenCustomVal() const { return chosenCustomVal_; }

private:
    CtlSingleLevelTestModule() = default;

    void init();
    int32_t getRandomCustomVal() const;
    void synchronous() const { switchLevelType(kLevelType); }
    // Hands the value to the statistics record under the test's level set (0 keeps nothing).
    static void updateCustomVal(int32_t value);
    void finishCheck() const { dispatchFinish(); }

    std::map<int32_t, SingleLevelTestCfg> cfgs_;
    std::vector<int32_t> candidates_;
    int32_t chosenCustomVal_ = 0;
};
