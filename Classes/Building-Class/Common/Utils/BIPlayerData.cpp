/*
 * Keeps the house player's progress in the settings store, in two ways. Stars, day and day
 * experience are read once by the constructor and afterwards served from members, so a change made
 * to the store directly goes unseen until the instance is rebuilt. The other values go to the
 * store on each call, the structured ones as JSON text through storedJson and storeJson. Reading
 * the current tasks also depends on the task table, which has to be parsed first.
 */
#include "Building-Class/Common/Utils/BIPlayerData.h"

#include <algorithm>

#include "Building-Class/Task/BICtlTaskParse.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"

namespace building {
namespace {

using json11::Json;

// Task and item records lie in the same store under their bare names, so a name must not equal one
// of these keys, nor a task name an item name; the later save would replace the other value.
constexpr const char* kKeyStarNum = "STORAGE_KEY_STARNUM";
constexpr const char* kKeyCurrentDay = "STORAGE_KEY_CURRENTDAY";
constexpr const char* kKeyDayExpOld = "STORAGE_KEY_DAYEXPOLD";
constexpr const char* kKeyDayExpNew = "STORAGE_KEY_DAYEXPNEW";
constexpr const char* kKeyPlayerName = "STORAGE_KEY_PLAYERNAME";
constexpr const char* kKeyFixItemCnt = "STORAGE_KEY_FIXITEMCNT";
constexpr const char* kKeyMapOffset = "STORAGE_KEY_MAPOFFSET";
constexpr const char* kKeyCurTasks = "STORAGE_KEY_CURTASKS";

// The user statistics' custom value that carries the star balance.
constexpr int kStarNumCustomInt = 4;

PlayerData* instance = nullptr;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

// The JSON stored under a key; null for an absent key, an empty text or text that does not parse.
Json storedJson(const std::string& key, const std::string& defaultText = "") {
    std::string error;
    // The error text is dropped on purpose of a simple rule: a null Json yields 0, "" or an empty
    // list for whatever is read from it, so the getters need no check of their own.
    return Json::parse(store().getStringForKey(key, defaultText), error);
}

void storeJson(const std::string& key, const Json& value) {
    store().setStringForKey(key, value.dump());
    store().flush();
}

}  // namespace

PlayerData* PlayerData::getInstance() {
    if (instance == nullptr) instance = new PlayerData();
    return instance;
}

void PlayerData::destroyInstance() {
    delete instance;
    instance = nullptr;
}

PlayerData::PlayerData()
    : starNum_(store().getIntegerForKey(kKeyStarNum, 0)),
      curDay_(store().getIntegerForKey(kKeyCurrentDay, 1)),
      dayExpOld_(store().getIntegerForKey(kKeyDayExpOld, 0)),
      dayExpNew_(store().getIntegerForKey(kKeyDayExpNew, 0)) {}

// Only the returned value is raised to 0. With -3 stored this gives 0, so adding 5 to the result
// and storing it leaves 5, not 2.
int32_t PlayerData::getStarNum() const { return std::max(starNum_, 0); }

void PlayerData::setStarNum(int32_t n) {
    starNum_ = n;
    store().setIntegerForKey(kKeyStarNum, n);
    store().flush();
    gtuser2::GTUser::getInstance()->customInt(kStarNumCustomInt, n);
}

void PlayerData::updateCurDay() {
    curDay_ += 1;
    store().setIntegerForKey(kKeyCurrentDay, curDay_);
    store().flush();
    dayExpOld_ = 0;
    store().setIntegerForKey(kKeyDayExpOld, dayExpOld_);
    store().flush();
    // Written without a flush; the store writes it at the end of the frame.
    dayExpNew_ = 0;
    store().setIntegerForKey(kKeyDayExpNew, dayExpNew_);
}

void PlayerData::updateDayExpOld() {
    // addDayExpNew raises only the new value, so until this call the gap between old and new is
    // the gain not yet shown. Calling it before that gain has been displayed loses the starting
    // point.
    dayExpOld_ = dayExpNew_;
    store().setIntegerForKey(kKeyDayExpOld, dayExpOld_);
    store().flush();
}

void PlayerData::addDayExpNew(int32_t n) {
    // The sum is taken in 64 bits so that it cannot overflow before the cap applies: 90 + 25 = 115
    // is stored as 100. Only the upper end is limited; a negative n lowers the value and can take
    // it below 0.
    dayExpNew_ = static_cast<int32_t>(std::min<int64_t>(int64_t{dayExpNew_} + n, kMaxDayExp));
    store().setIntegerForKey(kKeyDayExpNew, dayExpNew_);
    store().flush();
}

std::string PlayerData::getPlayerName() const { return store().getStringForKey(kKeyPlayerName); }

void PlayerData::setPlayerName(const std::string& name) {
    store().setStringForKey(kKeyPlayerName, name);
    store().flush();
}

int32_t PlayerData::getFixItemCnt() const { return store().getIntegerForKey(kKeyFixItemCnt, 0); }

void PlayerData::updateFixItemCnt() {
    // Reads the stored count anew, as no member caches it.
    store().setIntegerForKey(kKeyFixItemCnt, getFixItemCnt() + 1);
    store().flush();
}

engine::Vec2 PlayerData::getMapOffset() const {
    const Json offset = storedJson(kKeyMapOffset);
    return {static_cast<float>(offset["x"].number_value()), static_cast<float>(offset["y"].number_value())};
}

void PlayerData::setMapOffset(const engine::Vec2& offset) {
    // JSON numbers are doubles, hence the widening here and the cast back to float in
    // getMapOffset.
    storeJson(kKeyMapOffset, Json::object{{"x", static_cast<double>(offset.x)}, {"y", static_cast<double>(offset.y)}});
}

std::vector<std::string> PlayerData::getCurTasks() const {
    const CtlTaskParse* tasks = CtlTaskParse::getInstance();
    const Json stored = storedJson(kKeyCurTasks, "[]");
    std::vector<std::string> known;
    for (const Json& name : stored.array_items()) {
        // Before parseTask has filled the table, names are dropped here as unknown. Saving such a
        // shortened list would erase them from the store; getStoredCurTasks keeps them.
        if (tasks->getTaskInfo(name.string_value()) != nullptr) known.push_back(name.string_value());
    }
    return known;
}

std::vector<std::string> PlayerData::getStoredCurTasks() const {
    const Json stored = storedJson(kKeyCurTasks, "[]");
    std::vector<std::string> names;
    // The order is kept, and an entry that is not a string comes back as "".
    for (const Json& name : stored.array_items()) names.push_back(name.string_value());
    return names;
}

void PlayerData::saveCurTasks(const std::vector<std::string>& tasks) {
    // Replaces the whole list, so the caller must pass the tasks to keep as well as the new ones.
    storeJson(kKeyCurTasks, Json::array(tasks.begin(), tasks.end()));
}

s_play_task_data PlayerData::getTaskData(const std::string& taskName) const {
    const Json json = storedJson(taskName);
    s_play_task_data data;
    // A field absent from the record reads as 0, so a field added later needs no conversion of
    // stored records if 0 is a fitting default.
    data.finish = json["finish"].int_value();
    data.curStage = json["curStage"].int_value();
    data.animState = json["animState"].int_value();
    return data;
}

void PlayerData::saveTaskData(const std::string& taskName, const s_play_task_data& data) {
    storeJson(taskName, Json::object{{"finish", data.finish}, {"curStage", data.curStage}, {"animState", data.animState}});
}

s_play_item_data PlayerData::getItemData(const std::string& itemName) const {
    const Json json = storedJson(itemName);
    s_play_item_data data;
    // These names must match those in saveItemData letter for letter; a mismatch raises no error
    // and just reads as 0 or "".
    data.lastPlayableNum = json["lastPlayableNum"].int_value();
    data.curPlayableNum = json["curPlayableNum"].int_value();
    data.playableFinish = json["playableFinish"].int_value();
    data.buildStep = json["buildStep"].int_value();
    data.buildFinish = json["buildFinish"].int_value();
    data.styleIdx = json["styleIdx"].int_value();
    data.referItem = json["referItem"].string_value();
    data.offsetX = static_cast<float>(json["offsetX"].number_value());
    data.offsetY = static_cast<float>(json["offsetY"].number_value());
    data.moveCnt = json["moveCnt"].int_value();
    data.lastAnim = json["lastAnim"].string_value();
    return data;
}

void PlayerData::saveItemData(const std::string& itemName, const s_play_item_data& data) {
    // Writes the record as a whole. To change one field, read the record with getItemData, alter
    // it and save it back, or the other fields return to their defaults.
    storeJson(itemName, Json::object{
                            {"lastPlayableNum", data.lastPlayableNum},
                            {"curPlayableNum", data.curPlayableNum},
                            {"playableFinish", data.playableFinish},
                            {"buildStep", data.buildStep},
                            {"buildFinish", data.buildFinish},
                            {"styleIdx", data.styleIdx},
                            {"referItem", data.referItem},
                            {"offsetX", static_cast<double>(data.offsetX)},
                            {"offsetY", static_cast<double>(data.offsetY)},
                            {"moveCnt", data.moveCnt},
                            {"lastAnim", data.lastAnim},
                        });
}

TaskAnimState PlayerData::getTaskAnimState(TaskAnimState state, TaskAnimAct act) {
    // The enum can hold any int32_t, so other acts are turned away before their number is used as
    // a state.
    const bool stageEnd = act == TASK_ANIM_ACT_PENDING || act == TASK_ANIM_ACT_STAGE || act == TASK_ANIM_ACT_FINISHED;
    if (!stageEnd) return TaskAnimState(0);
    if (state == 1) return TaskAnimState(act);
    // The acts 2, 3 and 4 become 6, 7 and 8, apart from the 2 to 4 reached from state 1. A stage
    // that ends with more remaining (3) thus moves a row from 5 to 7.
    if (state == 5) return TaskAnimState(act + 4);
    return TaskAnimState(0);
}

}  // namespace building
