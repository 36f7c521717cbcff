/*
 * Holds the player's state in memory and mirrors it to the settings store under the keys below.
 * Most setters change the member, write its key and flush, so getters need no store access. Level
 * records are the exception: they load on demand into a map, and callers edit them through a
 * pointer. Finished levels feed a list of move rates, which in turn scales the drop rate, while
 * life changes also notify listeners through the event dispatcher.
 */
#include "Match3-Class/Common/Utils/PlayerData.h"

#include <algorithm>
#include <cstdio>

#include "Match3-Class/Controller/CtlLifeCD.h"
#include "engine/assets/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "json/Json.h"

namespace {

using json11::Json;

constexpr const char* kKeyMusic = "STORAGE_KEY_MUSIC";
constexpr const char* kKeySound = "STORAGE_KEY_SOUND";
constexpr const char* kKeyMaxLevel = "STORAGE_KEY_MAXLEVEL";
constexpr const char* kKeyLife = "STORAGE_KEY_LIFE";
constexpr const char* kKeyLifeCDStart = "STORAGE_KEY_LIFE_CD_START";
constexpr const char* kKeyLifeCDStop = "STORAGE_KEY_LIFE_CD_STOP";
constexpr const char* kKeyRate = "STORAGE_KEY_GAME_RATE";
constexpr const char* kKeyMoveRates = "STORAGE_KEY_LAST10MOVERATES";
constexpr const char* kKeyDropRate = "STORAGE_KEY_DROPRATE";
constexpr const char* kKeyTrigger = "STORAGE_KEY_TRIGGER";
constexpr const char* kKeyLevel = "STORAGE_KEY_GAME_LEVEL";

constexpr const char* kEventLifeChange = "EVENT_LIFE_CHANGE";

PlayerData* instance = nullptr;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

std::string levelStoreKey(int level) { return kKeyLevel + std::to_string(level); }

// Id 7 gives "STORAGE_KEY_TRIGGER_7"; the prefix plus the longest int stays far below 64
// characters.
std::string triggerKey(int id) {
    char key[64];
    std::snprintf(key, sizeof key, "%s_%d", kKeyTrigger, id);
    return key;
}

// Text that does not parse gives a null Json, whose array_items is empty, so the result is an
// empty list and not an error. An element that is not a number reads as 0, which later counts as a
// loss.
std::vector<float> parseMoveRates(const std::string& text) {
    std::string error;
    const Json parsed = Json::parse(text, error);
    std::vector<float> rates;
    for (const Json& value : parsed.array_items()) {
        rates.push_back(static_cast<float>(value.number_value()));
    }
    return rates;
}

std::string levelRecordText(const PlayLvMes& record) {
    return Json(Json::object{{"id", record.id},
                             {"star", record.star},
                             {"score", record.score},
                             {"open", record.open},
                             {"complete", record.complete},
                             {"failCounter", record.failCounter}})
        .dump();
}

// The id comes from the argument, never from the text. Missing fields read as 0 or false. Text
// that does not parse therefore gives a closed, empty record, even for level 1; getLevelMes then
// opens it by the highest level.
PlayLvMes parseLevelRecord(int level, const std::string& text) {
    PlayLvMes record;
    record.id = level;
    if (text.empty()) {
        record.open = level == 1;
        return record;
    }
    std::string error;
    const Json json = Json::parse(text, error);
    record.star = json["star"].int_value();
    record.score = json["score"].int_value();
    record.failCounter = json["failCounter"].int_value();
    record.open = json["open"].bool_value();
    record.complete = json["complete"].bool_value();
    return record;
}

// Counts of one scan of the move rates, oldest first.
struct MoveRateCounts {
    int lateZeros = 0;  // rates <= 0 from the fifth place on
    bool newestZero = false;
    int atLeastHalf = 0;
    int atLeast03 = 0;
    int atLeast02 = 0;
    int atLeast01 = 0;
};

// The thresholds overlap: a rate of 0.6 raises all four atLeast counts, and 0.25 only the last
// two. With ten rates, lateZeros looks at the newest six.
MoveRateCounts countMoveRates(const std::vector<float>& rates) {
    MoveRateCounts counts;
    for (size_t i = 0; i < rates.size(); ++i) {
        const float rate = rates[i];
        if (rate <= 0 && i >= 4) ++counts.lateZeros;
        if (rate >= 0.5f) ++counts.atLeastHalf;
        // The lower thresholds compare the widened rate with double constants.
        const double wide = rate;
        // A float 0.3 widens to slightly more than the double 0.3, so a rate of exactly 0.3f is
        // counted.
        if (wide >= 0.3) ++counts.atLeast03;
        if (wide >= 0.2) ++counts.atLeast02;
        if (wide >= 0.1) ++counts.atLeast01;
    }
    counts.newestZero = !rates.empty() && rates.back() <= 0;
    return counts;
}

// The factor of the first rule the counts meet; 0 when none does.
float dropRateFactor(const MoveRateCounts& c) {
    struct Rule {
        int count;
        int moreThan;
        float factor;
    };
    // Needs at least three zeros from the fifth place on. Even the lowest rate, 0.2, becomes 20
    // with this factor and is then cut to 3.
    if (c.lateZeros > 2) return 100.0f;  // drives the rate to its cap
    if (c.newestZero) return 1.5f;
    // Order decides, not the size of the factor. With four rates of 0.6 and six of 0.35, the third
    // rule answers 0.85 before the fourth, which would give 0.75, is looked at. "More than 9"
    // means all ten rates, so a short list can only meet the weaker rules.
    const Rule rules[] = {
        {c.atLeastHalf, 9, 0.5f}, {c.atLeastHalf, 5, 0.75f}, {c.atLeastHalf, 3, 0.85f},
        {c.atLeast03, 9, 0.75f},  {c.atLeast03, 5, 0.85f},   {c.atLeast03, 3, 0.95f},
        {c.atLeast02, 9, 0.85f},  {c.atLeast02, 5, 0.9f},    {c.atLeast02, 3, 0.95f},
        {c.atLeast01, 9, 0.9f},   {c.atLeast01, 5, 0.95f},
    };
    for (const Rule& rule : rules) {
        if (rule.count > rule.moreThan) return rule.factor;
    }
    return 0.0f;
}

}  // namespace

PlayerData* PlayerData::getInstance() {
    if (instance == nullptr) instance = new PlayerData();
    return instance;
}

// Pointers from getLevelMes and getLifeCD die with the instance. Clearing the pointer is what lets
// getInstance build a new one.
void PlayerData::destroyInstance() {
    delete instance;
    instance = nullptr;
}

PlayerData::PlayerData()
    : soundEffectEnabled_(false), backgroundMusicEnabled_(false), maxLevel_(1), life_(1), rateGame_(false),
      lifeCD_{0, 0}, dropRate_(kDropRateMax) {
    backgroundMusicEnabled_ = store().getBoolForKey(kKeyMusic, true);
    soundEffectEnabled_ = store().getBoolForKey(kKeySound, true);
    maxLevel_ = store().getIntegerForKey(kKeyMaxLevel, 1);
    // A stored value that is no level (text reads as 0, a negative number, past the cap) would
    // lock every level; it reads as the first.
    if (maxLevel_ < 1 || maxLevel_ > kMaxLevelCap) maxLevel_ = 1;
    // Lives and drop rate are taken as stored; their limits apply at the next addLife, reduceLife
    // or dropRateScale.
    life_ = store().getIntegerForKey(kKeyLife, 1);
    lifeCD_[0] = store().getInteger64ForKey(kKeyLifeCDStart, 0);
    lifeCD_[1] = store().getInteger64ForKey(kKeyLifeCDStop, 0);
    rateGame_ = store().getBoolForKey(kKeyRate, false);
    last10MoveRates_ = parseMoveRates(store().getStringForKey(kKeyMoveRates, "[]"));
    dropRate_ = store().getFloatForKey(kKeyDropRate, kDropRateMax);
}

std::string PlayerData::levelMapKey(int level) { return "_lv" + std::to_string(level); }

void PlayerData::setBackgroundMusicEnabled(bool enabled) {
    backgroundMusicEnabled_ = enabled;
    store().setBoolForKey(kKeyMusic, enabled);
    store().flush();
}

void PlayerData::setSoundEffectEnabled(bool enabled) {
    soundEffectEnabled_ = enabled;
    store().setBoolForKey(kKeySound, enabled);
    store().flush();
}

// Level records are not touched here; getLevelMes opens the new level when it is next asked for.
void PlayerData::updateMaxLevel() {
    maxLevel_ = maxLevel_ >= kMaxLevelCap ? kMaxLevelCap : maxLevel_ + 1;
    store().setIntegerForKey(kKeyMaxLevel, maxLevel_);
    store().flush();
}

void PlayerData::rateGame() {
    if (rateGame_) return;
    rateGame_ = true;
    store().setBoolForKey(kKeyRate, true);
    store().flush();
}

void PlayerData::setLife(int32_t value) {
    life_ = value;
    saveLife();
}

// The cap applies to the sum, so 4 + 3 gives 5, and a count of 7 put in by setLife drops to 5 on
// the next call. Saving comes before the event, so listeners find the new count in both memory and
// store.
void PlayerData::addLife(int32_t n) {
    // Summed wide so that a large n cannot overflow.
    life_ = static_cast<int32_t>(std::min<int64_t>(int64_t{life_} + n, kMaxLife));
    saveLife();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventLifeChange);
}

// Taking 3 from 1 gives -2, which is raised to 0. The countdown is started on every call, even
// when the count did not change, and after the listeners have run.
void PlayerData::reduceLife(int32_t n) {
    life_ = static_cast<int32_t>(std::max<int64_t>(int64_t{life_} - n, 0));
    saveLife();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventLifeChange);
    CtlLifeCD::getInstance()->start();
}

void PlayerData::saveLife() {
    store().setIntegerForKey(kKeyLife, life_);
    store().flush();
}

// Takes no value: it writes whatever the caller has already put into the array from getLifeCD.
void PlayerData::setLifeCD() {
    store().setInteger64ForKey(kKeyLifeCDStart, lifeCD_[0]);
    store().setInteger64ForKey(kKeyLifeCDStop, lifeCD_[1]);
    store().flush();
}

// The rate must be in the list before initDropRate runs, because the newest place decides one of
// the rules. Every call may scale the already scaled rate again: two calls with factor 0.85 take
// 3.0 to 2.55 and then to about 2.17.
void PlayerData::updateLast10MoveRates(float rate) {
    last10MoveRates_.push_back(rate);
    if (last10MoveRates_.size() > kMoveRateCount) last10MoveRates_.erase(last10MoveRates_.begin());
    Json::array stored;
    for (float value : last10MoveRates_) stored.emplace_back(static_cast<double>(value));
    store().setStringForKey(kKeyMoveRates, Json(stored).dump());
    store().flush();
    initDropRate();
}

void PlayerData::initDropRate() {
    if (last10MoveRates_.empty()) return;
    const float factor = dropRateFactor(countMoveRates(last10MoveRates_));
    // A factor of 0 means no rule was met; passing it on would push the drop rate down to its
    // minimum.
    if (factor > 0) dropRateScale(factor);
}

// Factor 1.5 on 2.4 gives 3.6, stored as 3; factor 0.5 on 0.3 gives 0.15, stored as 0.2.
void PlayerData::dropRateScale(float factor) {
    float scaled = factor * dropRate_;
    if (scaled >= kDropRateMax) {
        scaled = kDropRateMax;
    } else if (scaled <= kDropRateMin) {
        scaled = kDropRateMin;
    }
    dropRate_ = scaled;
    store().setFloatForKey(kKeyDropRate, dropRate_);
    store().flush();
}

bool PlayerData::getTriggerStatus(int id) const { return store().getBoolForKey(triggerKey(id), false); }

void PlayerData::setTriggerStatus(int id, bool done) { store().setBoolForKey(triggerKey(id), done); }

// The map owns each record on the heap, so the returned pointer stays valid while other levels are
// loaded.
PlayLvMes* PlayerData::getLevelMes(int level) {
    auto& slot = levelMes_[levelMapKey(level)];
    if (!slot) {
        slot = std::make_unique<PlayLvMes>(parseLevelRecord(level, store().getStringForKey(levelStoreKey(level))));
        store().setStringForKey(levelStoreKey(level), levelRecordText(*slot));
        store().flush();
    }
    // Runs on every access, after the write-back, so a level unlocked later opens even if its
    // record was loaded closed. The store sees this flag only with the next saveLevelMes.
    if (level <= getMaxLevel()) slot->open = true;
    return slot.get();
}

void PlayerData::saveLevelMes(int level) {
    // Uses find because operator[] would insert an empty slot, and the write below would
    // dereference null.
    const auto it = levelMes_.find(levelMapKey(level));
    if (it == levelMes_.end()) return;
    store().setStringForKey(levelStoreKey(level), levelRecordText(*it->second));
    store().flush();
}
