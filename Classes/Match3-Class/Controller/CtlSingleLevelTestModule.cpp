/*
 * Picks a variant whose level range covers the player's current level, asks for its pack, and
 * records the variant's number once the pack is in place. parseCfg must run first, since it fills
 * the variants and the candidates that checkLevelUpdate draws from.
 */
#include "Match3-Class/Controller/CtlSingleLevelTestModule.h"

#include "Match3-Class/Common/M3GVar.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

CtlSingleLevelTestModule* CtlSingleLevelTestModule::getInstance() {
    static CtlSingleLevelTestModule instance;
    return &instance;
}

void CtlSingleLevelTestModule::parseCfg(const json11::Json& cfg) {
    cfgs_.clear();
    candidates_.clear();
    chosenCustomVal_ = 0;
    for (const json11::Json& entry : cfg["single_level_test_cfg"].array_items()) {
        // Entries are keyed by custom_val, so a later entry with the same value overwrites the
        // earlier one.
        SingleLevelTestCfg& test = cfgs_[intField(entry, "custom_val")];
        test.url = entry["url"].string_value();
        test.apply_st_lv = intField(entry, "apply_st_lv");
        test.apply_et_lv = intField(entry, "apply_et_lv");
    }
    init();
}

void CtlSingleLevelTestModule::init() {
    if (KestrowFile::getInstance()->isFirstLaunchGame()) {
        synchronous();
        updateCustomVal(0);
    }
    for (const auto& [customVal, test] : cfgs_) {
        // Both ends count: a range of 1 to 100 still takes level 100.
        if (test.apply_st_lv <= M3GVar::_lvId && M3GVar::_lvId <= test.apply_et_lv) candidates_.push_back(customVal);
    }
}

// Needs at least one candidate, because drawIndex gives 0 for an empty list too; checkLevelUpdate
// tests for that first.
int32_t CtlSingleLevelTestModule::getRandomCustomVal() const { return candidates_[drawIndex(candidates_.size())]; }

void CtlSingleLevelTestModule::checkLevelUpdate() {
    if (candidates_.empty()) {
        finishCheck();
        return;
    }
    chosenCustomVal_ = getRandomCustomVal();
    // Candidates are keys of cfgs_, so at() finds the entry.
    requestPack(cfgs_.at(chosenCustomVal_).url);
}

void CtlSingleLevelTestModule::downloadSuccess() { updateCustomVal(chosenCustomVal_); }

void CtlSingleLevelTestModule::updateCustomVal(int32_t value) {
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kLevelType, value);
}
