/*
 * Keeps running sums of ad worth and show counts, per ad key and overall, and writes them to the
 * settings store at each counted show. getInstance loads the stored values, the getters read
 * memory alone, and addUserTotalAdWorthForAdType updates memory and store together. The same call
 * forwards the worth to AdWorthEventUtils and UnityEventManager, so its order decides what those
 * see.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"

#include <new>

#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// The members of the stored object; a text that does not parse (or is null) gives none.
json11::Json::object storedMembers(const char* key) {
    const std::string text = store().getStringForKey(key, "{}");
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    if (!error.empty()) {
        KestrowTool::AdLog("AdWorthDataUtils: stored %s does not parse (%s); its per-key values start empty", key,
                           error.c_str());
        return {};
    }
    // A text that parses to something other than an object also yields an empty map here.
    return parsed.object_items();
}

}  // namespace

AdWorthDataUtils* AdWorthDataUtils::instance_ = nullptr;

AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    if (!instance_) {
        instance_ = new (std::nothrow) AdWorthDataUtils();
        // Registered before loading, so whatever the load reaches sees this instance.
        if (instance_) instance_->_readLocalData();
    }
    return instance_;
}

void AdWorthDataUtils::destroyInstance() {
    AdWorthDataUtils* dropped = instance_;
    // The pointer is cleared before the release, so a getInstance call made during it would build
    // a new instance.
    instance_ = nullptr;
    if (dropped) dropped->release();
}

float AdWorthDataUtils::getUserTotalAdWorthForAdKey(const std::string& adKey) const {
    auto found = worthByKey_.find(adKey);
    return found == worthByKey_.end() ? 0.0f : found->second;
}

int AdWorthDataUtils::getUserTotalAdShowForKey(const std::string& adKey) const {
    auto found = showsByKey_.find(adKey);
    return found == showsByKey_.end() ? 0 : found->second;
}

// The worth is stored before it is passed on, and the show is counted after that. With a key at
// 3.0 and a worth of 2.0, the receivers run when the key already reads 5.0 but its show count is
// still the old one.
void AdWorthDataUtils::addUserTotalAdWorthForAdType(const std::string& adKey, float worth) {
    worthByKey_[adKey] += worth;
    json11::Json::object worthText;
    for (const auto& [key, value] : worthByKey_) worthText[key] = static_cast<double>(value);
    store().setStringForKey(kWorthByKeyKey, json11::Json(worthText).dump());
    step(kWorthByKeyKey);

    totalWorth_ += worth;
    store().setFloatForKey(kTotalWorthKey, totalWorth_);
    step(kTotalWorthKey);

    // Forwarded calls are recorded before they are made, whereas store writes are recorded once
    // done.
    step("AdWorthEventUtils::AddUserOldTotalAdWorthNum");
    AdWorthEventUtils::getInstance()->AddUserOldTotalAdWorthNum(worth);
    step("UnityEventManager::UnityPurchaseEventCountEcpm");
    UnityEventManager::GetUnityEventManager()->UnityPurchaseEventCountEcpm(worth);

    ++showsByKey_[adKey];
    store().setStringForKey(kShowsByKeyKey, json11::Json(showsByKey_).dump());
    step(kShowsByKeyKey);

    ++totalShows_;
    store().setIntegerForKey(kTotalShowsKey, totalShows_);
    step(kTotalShowsKey);

    step("AdWorthEventUtils::countAdshowNumForEvent");
    // Comes last, after the accumulators have the worth and both show counts are stored.
    AdWorthEventUtils::getInstance()->countAdshowNumForEvent();
}

void AdWorthDataUtils::_readLocalData() {
    for (const auto& [key, value] : storedMembers(kWorthByKeyKey)) {
        // A member that is not a number reads as 0.
        worthByKey_[key] = static_cast<float>(value.number_value());
    }
    totalWorth_ = store().getFloatForKey(kTotalWorthKey, 0.0f);
    for (const auto& [key, value] : storedMembers(kShowsByKeyKey)) showsByKey_[key] = value.int_value();
    totalShows_ = store().getIntegerForKey(kTotalShowsKey, 0);
}

}  // namespace ad
