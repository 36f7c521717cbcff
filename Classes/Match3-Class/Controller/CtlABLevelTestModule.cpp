/*
 * Reads the list of level sets, works out which of them this player may be moved to, and draws one
 * of those at random. parseCfg must run first, as it fills both the sets and the candidates;
 * checkLevelUpdate then either finishes at once or requests the drawn set's pack. downloadSuccess
 * removes old files and switches to the drawn type, which is kept in chosenLevelType_ between the
 * two calls.
 */
#include "Match3-Class/Controller/CtlABLevelTestModule.h"

#include <algorithm>

#include "Match3-Class/Common/M3GVar.h"
#include "engine/assets/FileUtils.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

CtlABLevelTestModule* CtlABLevelTestModule::getInstance() {
    static CtlABLevelTestModule instance;
    return &instance;
}

// Starts from a clean state, so parsing again does not pile up candidates from an earlier
// configuration.
void CtlABLevelTestModule::parseCfg(const json11::Json& cfg) {
    cfgs_.clear();
    candidates_.clear();
    forcedUpdate_ = false;
    chosenLevelType_ = 0;
    for (const json11::Json& entry : cfg["ab_level_test_cfg"].array_items()) {
        // Keyed by level type: a later entry with the same type overwrites every field of the
        // earlier one.
        ABLevelTestCfg& test = cfgs_[intField(entry, "level_type")];
        test.url = entry["url"].string_value();
        test.apply_st_lv = intField(entry, "apply_st_lv");
        test.apply_et_lv = intField(entry, "apply_et_lv");
        test.focus_update = intField(entry, "focus_update");
    }
    init();
}

// Expects empty candidates and the forced flag unset, as parseCfg leaves them. Returning early
// with no candidates means that the player keeps the current set.
void CtlABLevelTestModule::init() {
    if (KestrowFile::getInstance()->isFirstLaunchGame()) {
        for (const auto& [levelType, test] : cfgs_) candidates_.push_back(levelType);
        return;
    }
    if (cfgs_.count(M3GVar::_levelType) > 0) return;
    // Looks at all sets whatever their level range, so the flag can be true while the candidates
    // stay empty.
    forcedUpdate_ = std::any_of(cfgs_.begin(), cfgs_.end(), [](const auto& entry) { return entry.second.focus_update != 0; });
    if (!forcedUpdate_) return;
    for (const auto& [levelType, test] : cfgs_) {
        // Both ends of the range count: at level 50 a forced set for 50 to 80 qualifies, one for
        // 51 to 80 does not.
        if (test.focus_update != 0 && test.apply_st_lv <= M3GVar::_lvId && M3GVar::_lvId <= test.apply_et_lv)
            candidates_.push_back(levelType);
    }
}

// Needs at least one candidate; checkLevelUpdate tests for that before drawing.
int32_t CtlABLevelTestModule::getRandomLevelType() const { return candidates_[drawIndex(candidates_.size())]; }

void CtlABLevelTestModule::checkLevelUpdate() {
    if (candidates_.empty()) {
        finishCheck();
        return;
    }
    chosenLevelType_ = getRandomLevelType();
    requestPack(cfgs_.at(chosenLevelType_).url);
}

// The removal builds its file names from M3GVar::_levelType, so it has to come before the switch
// to the chosen type.
void CtlABLevelTestModule::downloadSuccess() {
    removeOldRes();
    synchronous();
}

void CtlABLevelTestModule::removeOldRes() const {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string type = std::to_string(M3GVar::_levelType);
    for (const char* stem : {"levels", "levelsIndex"}) {
        const std::string path = files.getWritablePath() + stem + type + ".png";
        if (files.isFileExist(path)) files.removeFile(path);
    }
    for (const char* stem : {"game_trigger_action", "game_trigger_condition", "game_trigger_event",
                             "game_trigger_variable", "game_trigger", "game_tutorial_config"}) {
        const std::string path = files.getWritablePath() + stem + type + ".json";
        if (files.isFileExist(path)) files.removeFile(path);
    }
}

void CtlABLevelTestModule::synchronous() const { switchLevelType(chosenLevelType_); }
