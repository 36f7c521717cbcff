#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"

#include <new>
#include <set>

#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataProp.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataPurchase.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

namespace gtuser2 {

namespace {

GTUser* instance = nullptr;

using Analytics = zelAnalytics::ZelGoogleAnalytics;

int32_t nowSeconds() { return getTime(); }
int64_t nowMilliseconds() { return engine::Clock::millisecondsSinceEpoch(); }
engine::UserDefault& settings() { return engine::UserDefault::getInstance(); }

std::string withoutQuotes(const std::string& text) { return replace(text, "'", ""); }

}  // namespace

GTUser* GTUser::getInstance() {
    if (instance == nullptr) instance = new (std::nothrow) GTUser();
    return instance;
}

void GTUser::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// --- set-up, day index, saving -----------------------------------------------------------------------

void GTUser::setup(int group) {
    record_ = GTDataUser::create();
    curDay_ = nullptr;
    const std::string deviceId = DeviceIdUtils::getDeviceId();
    for (const std::string& listed : blacklist_) {
        if (listed == deviceId) {
            inBlacklist_ = true;
            KestrowFile::getInstance()->setGTStatisticsUser(0);
        }
    }
    record_->group = group;
    if (_loadCurrentDayIndex()) curDay_->loginGame();
    lastAcceptedTime_ = 0;
    lastBackgroundTime_ = 0;
    lastCountedTime_ = nowSeconds();
    lastStartLevel_ = {settings().getIntegerForKey(kLastStartLevelKey, -1),
                       settings().getIntegerForKey(kLastStartLevelStateKey, 0), 0};
    levelStartMs_ = -1;
    pauseStartMs_ = -1;
    pausedMs_ = 0;
    _checkOnResumeTimeCount();
}

bool GTUser::_loadCurrentDayIndex() {
    if (!record_) return false;
    curDayIndex_ = nowSeconds() / 86400 - record_->firstLoginTime / 86400;
    if (curDayIndex_ < 0 || curDayIndex_ >= GTDataUser::kDayCount) return false;
    record_->curDayIndex = curDayIndex_;
    engine::RefPtr<GTDataDay>& slot = record_->days[static_cast<size_t>(curDayIndex_)];
    if (!slot) slot = GTDataDay::create();
    curDay_ = slot.get();
    return true;
}

void GTUser::_saveToFile() {
    if (record_) settings().setStringForKey(GTDataUser::kStoreKey, record_->toJsonString());
}

bool GTUser::_isGTStatisticsUser() {
    if (KestrowFile::getInstance()->getGTStatisticsUserState() > 0) return true;
    KestrowTool::AdLog("不是GT统计用户");
    return false;
}

// --- uses and play time ------------------------------------------------------------------------------

void GTUser::_checkOnResumeTimeCount() {
    if (!record_) return;
    const int32_t now = nowSeconds();
    KestrowTool::AdLog("on resume: time diff = %d", now - lastBackgroundTime_);
    if (lastBackgroundTime_ == 0) {
        KestrowTool::AdLog("on resume: 重新启动游戏， 次数+1");
        _addGameCount();
    } else if (now - lastBackgroundTime_ > 120) {
        KestrowTool::AdLog("on resume: 120S以上后台返回， 次数+1");
        _addGameCount();
    }
    lastCountedTime_ = now;
    lastBackgroundTime_ = now;
    if (pauseStartMs_ != -1) {
        pausedMs_ += nowMilliseconds() - pauseStartMs_;
        pauseStartMs_ = -1;
    }
}

void GTUser::_addGameCount() {
    if (!_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    ++curDay_->uses;
    ++record_->totalUseCount;
    curDay_->interruptedLevels.push_back({lastStartLevel_.levelId, lastStartLevel_.finishState, 0});
    _saveToFile();
}

void GTUser::_checkUserTimeAndCount() {
    const int32_t now = nowSeconds();
    const int32_t span = now - lastCountedTime_;
    if (span >= 1 && span < 86400) _addGameTime(span);
    lastCountedTime_ = now;
}

void GTUser::_addGameTime(int seconds) {
    if (!_loadCurrentDayIndex()) return;
    KestrowTool::AdLog("增加用户使用的时长:%d", seconds);
    curDay_->loginGame();
    curDay_->playSeconds += seconds;
    record_->totalPlaySeconds += seconds;
    _saveToFile();
}

void GTUser::onPause() {
    if (!record_) return;
    lastBackgroundTime_ = nowSeconds();
    if (_loadCurrentDayIndex()) {
        curDay_->loginGame();
        pauseStartMs_ = nowMilliseconds();
    }
    _sendDataToServer();
}

void GTUser::onResume() {
    if (!record_) return;
    _checkOnResumeTimeCount();
    _sendDataToServer();
}

// --- levels -----------------------------------------------------------------------------------------

void GTUser::addStartLevel(int level) {
    KestrowTool::AdLog("add start level: %d", level);
    ad::AdWorthLogSender::getInstance()->onLevelStart(level);
    Analytics::getInstance()->onLevelStart(level);
    if (!_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    ++curDay_->levelStarts;
    curDay_->levels.push_back({level, 0, 0});
    _sendDataToServer();
    lastStartLevel_ = {level, 0, 0};
    _saveLastLevelInfo();
    pausedMs_ = 0;
    levelStartMs_ = nowMilliseconds();
    pauseStartMs_ = -1;
}

int GTUser::_getLevelSeconds() {
    int seconds = 0;
    if (levelStartMs_ != -1) {
        const auto elapsed = static_cast<int32_t>(nowMilliseconds() - levelStartMs_ - pausedMs_);
        seconds = elapsed / 1000;
    }
    pausedMs_ = 0;
    levelStartMs_ = -1;
    pauseStartMs_ = -1;
    return seconds;
}

void GTUser::endLevel(int level, int finishState, int moves, int32_t GTDataDay::*counter) {
    const int seconds = _getLevelSeconds();
    Analytics::getInstance()->onLevelEnd(level, static_cast<Analytics::ANA_LEVEL_END_TYPE>(finishState), seconds,
                                         moves);
    if (!_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    ++(curDay_->*counter);
    if (level == lastStartLevel_.levelId) {
        if (!curDay_->levels.empty()) {
            curDay_->levels.back().finishState = finishState;
            curDay_->levels.back().seconds = seconds;
        }
        lastStartLevel_.finishState = finishState;
        _saveLastLevelInfo();
    }
    _sendDataToServer();
}

void GTUser::addWinLevel(int level, int moves) {
    KestrowTool::AdLog("add win level");
    endLevel(level, 1, moves, &GTDataDay::levelWins);
}

void GTUser::addFailLevel(int level) {
    KestrowTool::AdLog("add fail level");
    endLevel(level, 2, 0, &GTDataDay::levelFails);
}

void GTUser::addReplayLevel(int level) {
    endLevel(level, 3, 0, &GTDataDay::levelReplays);
    KestrowTool::AdLog("add replay level");
}

void GTUser::addQuitLevel(int level) {
    endLevel(level, 4, 0, &GTDataDay::levelQuits);
    KestrowTool::AdLog("add quit level");
}

void GTUser::_saveLastLevelInfo() {
    settings().setIntegerForKey(kLastStartLevelKey, lastStartLevel_.levelId);
    settings().setIntegerForKey(kLastStartLevelStateKey, lastStartLevel_.finishState);
}

void GTUser::setMaxLv(int level) {
    if (!record_) return;
    record_->maxLevel = level;
    _saveToFile();
}

// --- placements -------------------------------------------------------------------------------------

void GTUser::shouldDisplayPlacement(const std::string& name) {
    KestrowFile::getInstance()->aASSN();
    if (!_loadCurrentDayIndex()) return;
    KestrowTool::AdLog("广告准备展示：%s", name.c_str());
    KestrowTool::AdLog("GT2_shouldDisplayPlacement: %s", name.c_str());
    curDay_->shouldDisplayPlacement(name);
    _saveToFile();
    if (!KestrowPlatform::getInstance()->isNetworkAvailable()) return;
    KestrowTool::AdLog("广告准备展示(网络判断后)：%s", name.c_str());
    KestrowTool::AdLog("GT2_netShouldDisplayPlacement: %s", name.c_str());
    curDay_->netShouldDisplayPlacement(name);
    Analytics::getInstance()->onInternetOKShouldShowAd(name);
    _saveToFile();
}

void GTUser::cancelDisplayPlacement(const std::string& name) {
    if (!KestrowPlatform::getInstance()->isNetworkAvailable()) return;
    KestrowTool::AdLog("广告准备展示取消：%s", name.c_str());
    KestrowTool::AdLog("GT2_cancelDisplayPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    curDay_->cancelDisplayPlacement(name);
    _saveToFile();
}

void GTUser::hasDisplayPlacement(const std::string& name, bool inHouse, const std::string& adKey) {
    (void)adKey;
    KestrowTool::AdLog("广告展示成功：%s", name.c_str());
    KestrowTool::AdLog("GT2_hasDisplayPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    curDay_->hasDisplayPlacement(name);
    if (inHouse) curDay_->kestrowDisplayPlacement(name);
    ++record_->totalAdShow;
    _saveToFile();
}

void GTUser::clickPlacement(const std::string& name) {
    KestrowTool::AdLog("广告点击成功：%s", name.c_str());
    KestrowTool::AdLog("GT2_clickPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    curDay_->clickPlacement(name);
    _saveToFile();
}

void GTUser::kestrowDisplayPlacement(const std::string& name) {
    KestrowTool::AdLog("内推展示成功：%s", name.c_str());
    KestrowTool::AdLog("GT2_kestrowDisplayPlacement: %s", name.c_str());
    if (!_loadCurrentDayIndex()) return;
    curDay_->kestrowDisplayPlacement(name);
    _saveToFile();
}

// --- custom integers, gems, debug text ---------------------------------------------------------------

void GTUser::customInt(int index, int value) {
    if (!_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    if (index >= 1 && index <= kCustomIntCount) record_->customInts[static_cast<size_t>(index - 1)] = value;
    _saveToFile();
    _sendDataToServer();
}

void GTUser::setCustomInt3(int value) { customInt(3, value); }
void GTUser::setCustomInt4(int value) { customInt(4, value); }
void GTUser::setCustomInt5(int value) { customInt(5, value); }
void GTUser::customInt3add(int amount) { customInt(3, getCustomInt(3) + amount); }
void GTUser::customInt4add(int amount) { customInt(4, getCustomInt(4) + amount); }
void GTUser::customInt5add(int amount) { customInt(5, getCustomInt(5) + amount); }

void GTUser::updateCustomIntDic(int key, int value) {
    if (value == 0 || !_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    record_->customIntDic[key] = value;
    _saveToFile();
    _sendDataToServer();
}

void GTUser::updateCustomIntDic(const std::map<int32_t, int32_t>& values) {
    if (values.empty() || !_loadCurrentDayIndex()) return;
    bool any = false;
    for (const auto& [key, value] : values) {
        if (value == 0) continue;
        record_->customIntDic[key] = value;
        any = true;
    }
    if (!any) return;
    curDay_->loginGame();
    _sendDataToServer();
}

void GTUser::userCostGem(int gems) {
    if (!_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    record_->gemCount -= gems;
    record_->totalCostGem += gems;
    curDay_->gemsSpent += gems;
    _sendDataToServer();
}

void GTUser::userGotGem(int gems) {
    if (!_loadCurrentDayIndex()) return;
    curDay_->loginGame();
    record_->gemCount += gems;
    _sendDataToServer();
}

void GTUser::userAlterGem(int change) {
    if (change < 0) userCostGem(-change);
    else if (change > 0) userGotGem(change);
}

void GTUser::dbgInfo(const std::string& text) {
    if (!_loadCurrentDayIndex()) return;
    record_->dbg = withoutQuotes(text);
    _saveToFile();
    _sendDataToServer();
}

void GTUser::appendDbgInfo(const std::string& text) {
    if (!record_) return;
    record_->dbg += withoutQuotes(text);
    _saveToFile();
    _sendDataToServer();
}

// --- queries ----------------------------------------------------------------------------------------

int GTUser::getUserGroup() const { return record_ ? record_->group : 0; }
int GTUser::getUserTotalUseCount() const { return record_ ? record_->totalUseCount : 0; }
int GTUser::getUserTotalPayCount() const { return record_ ? record_->totalPayCount : 0; }
int GTUser::getUserTotalCostGems() const { return record_ ? record_->totalCostGem : 0; }
int GTUser::getUserTotalGotGems() const { return record_ ? record_->gemCount + record_->totalCostGem : 0; }
float GTUser::getUserTotalPaySum() const { return record_ ? record_->totalPay : 0.0f; }

int GTUser::getUserTotalUseDays() const {
    if (!record_) return 0;
    int days = 0;
    for (const auto& day : record_->days) days += day && day->loggedIn ? 1 : 0;
    return days;
}

int GTUser::getTodayGameTime() { return _loadCurrentDayIndex() ? curDay_->playSeconds : 0; }

int GTUser::getTotalGameTime() { return _loadCurrentDayIndex() ? record_->totalPlaySeconds : 0; }

bool GTUser::isOneDayUserLoginAndPlay(int dayIndex) const {
    if (!record_ || dayIndex < 0 || dayIndex > record_->curDayIndex || dayIndex >= GTDataUser::kDayCount) return false;
    const auto& day = record_->days[static_cast<size_t>(dayIndex)];
    if (!day || !day->loggedIn) return false;
    return day->levelStarts + day->levelWins + day->levelFails + day->levelReplays + day->levelQuits > 1;
}

int GTUser::getCustomInt(int index) const {
    if (!record_ || index < 1 || index > kCustomIntCount) return 0;
    return record_->customInts[static_cast<size_t>(index - 1)];
}

std::map<int32_t, int32_t> GTUser::getCustomIntDic() const {
    return record_ ? record_->customIntDic : std::map<int32_t, int32_t>{};
}

// --- the upload -------------------------------------------------------------------------------------

std::string GTUser::buildPayload() {
    json11::Json::object days;
    for (int i = 0; i <= curDayIndex_ && i < GTDataUser::kDayCount; ++i) {
        const auto& day = record_->days[static_cast<size_t>(i)];
        if (record_->submitted[static_cast<size_t>(i)] != 0 || !day) continue;
        const std::string text = day->toJsonString();
        if (text.size() >= 2) days[std::to_string(i)] = text;
    }
    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    ad::AdWorthDataUtils* worth = ad::AdWorthDataUtils::getInstance();
    const json11::Json payload(json11::Json::object{
        {"days", days},
        {"pps", record_->getPropsString()},
        {"dcl", record_->getCustomIntsString()},
        {"flt", record_->firstLoginTime},
        {"llt", nowSeconds()},
        {"di", DeviceIdUtils::getDeviceId()},
        {"ruid", record_->randomUUID},
        {"lg", record_->language},
        {"cnt", ad::AdWorthUtils::getInstance()->country},
        {"lv", record_->maxLevel},
        {"up", record_->group},
        {"pck", record_->packageName},
        {"fst", record_->firstAppVersion},
        {"lst", record_->appVersion},
        {"device", record_->deviceName},
        {"screen", record_->screen},
        {"osVersion", record_->osVersion},
        {"channel", source->getCurrentChannel()},
        {"sc", source->getCurrentSubChannelFrom()},
        {"md", record_->curDayIndex},
        {"tm", record_->totalPlaySeconds / 60.0},
        {"tuc", record_->totalUseCount},
        {"tas", record_->totalAdShow},
        {"v", 203},
        {"tp", static_cast<double>(record_->totalPay)},
        {"tpc", record_->totalPayCount},
        {"fpl", record_->firstPayLevel},
        {"gc", record_->gemCount},
        {"tcg", record_->totalCostGem},
        {"ci1", worth->getUserTotalAdShow()},
        {"ci2", static_cast<int>(worth->getUserTotalAdWorth() * 1000.0f)},
        {"ci3", record_->customInts[2]},
        {"ci4", record_->customInts[3]},
        {"ci5", record_->customInts[4]},
        {"dbg", record_->dbg},
    });
    return payload.dump();
}

void GTUser::_sendDataToServer() {
    if (!record_) return;
    _checkUserTimeAndCount();
    _saveToFile();
    if (!_loadCurrentDayIndex()) return;
    if (!ServerSendController::getInstance()->isSendCheckOk(ServerSendController::SERVER_TYPE_GT_USER)) return;

    engine::UserDefault& store = settings();
    store.setIntegerForKey("gtu2128919_r_1", getUserTotalUseCount());
    store.setIntegerForKey("gtu2128919_r_2", getUserTotalUseDays());
    const auto thousandths = static_cast<int64_t>(getUserTotalPaySum() * 1000.0f);
    store.setFloatForKey("gtu2128919_r_3", static_cast<float>(static_cast<double>(thousandths) / 1000.0));
    store.setIntegerForKey("gtu2128919_r_4", getUserTotalPayCount());
    store.setIntegerForKey("gtu2128919_r_5", getUserTotalCostGems());
    store.setIntegerForKey("gtu2128919_r_6", getUserTotalGotGems());

    adsource::AdSourceUtils::getInstance()->requestAllSource();
    adsource::AdSourceUtils::getInstance()->sendLogs();
    KestrowRetained::getInstance()->resetSendDay();
    KestrowRetained::getInstance()->handSendRequest();

    if (!_isGTStatisticsUser()) return;
    const std::string payload = buildPayload();
    const bool tooSoon = curDayIndex_ > 0 && nowSeconds() - lastAcceptedTime_ <= 119;
    if (payload == lastAcceptedText_ || tooSoon) return;
    KestrowTool::AdLog("sending gt2 saved data : %s", payload.c_str());
    // Each send keeps its own payload and day: a reply accepts only what its request carried.
    const int32_t sentOnDay = curDayIndex_;
    RaveVeriNet::getInstance()->sendHttp(
        NET_ACT_GT_USER, RaveVeriNet::getInstance()->encrypt(payload),
        [payload, sentOnDay](const std::string& reply) {
            if (instance != nullptr) instance->onUploadReply(reply, payload, sentOnDay);
        },
        0, 5.0f);
}

void GTUser::onUploadReply(const std::string& reply, const std::string& payload, int32_t sentOnDay) {
    KestrowTool::AdLog("GT2_Response: %s", reply.c_str());
    std::string error;
    const json11::Json answer = json11::Json::parse(reply, error);
    if (!record_ || !error.empty() || !answer["status"].is_number() || answer["status"].int_value() != 1) return;
    for (int i = 0; i < sentOnDay && i < GTDataUser::kDayCount; ++i) {
        record_->submitted[static_cast<size_t>(i)] = 1;
    }
    lastAcceptedText_ = payload;
    lastAcceptedTime_ = nowSeconds();
    _saveToFile();
    ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_GT_USER);
}

void GTUser::neworkIsOk(std::function<void(const std::string&)> callback) {
    RaveVeriNet::getInstance()->sendHttp(NET_ACT_GT_PROBE, "", std::move(callback), 3, 5.0f);
}

// --- prop and purchase records ------------------------------------------------------------------

namespace {

constexpr const char* kUnsentPropsKey = "user_data_gt_unsendList_prop_202";
constexpr const char* kUnsentPurchasesKey = "user_data_gt_unsendList_purchase_203";

std::vector<json11::Json> readUnsent(const char* key) {
    const std::string text = settings().getStringForKey(key, "");
    if (text.empty()) return {};
    std::string error;
    const json11::Json list = json11::Json::parse(text, error);
    return list.is_array() ? list.array_items() : std::vector<json11::Json>{};
}

void writeUnsent(const char* key, const std::vector<json11::Json>& records) {
    settings().setStringForKey(key, records.empty() ? "" : json11::Json(records).dump());
}

// The reply to a sent list. An accepted one (unless its info is "timeout") removes exactly the
// records the list carried, by auto index; anything else leaves them stored for the next send.
// The list was stored whole when it was sent, so a late reply never drops records sent after it
// nor brings back records another reply accepted.
void onRecordsReply(const char* key, const char* logFormat, const std::set<int32_t>& carried,
                    const std::string& reply) {
    KestrowTool::AdLog(logFormat, reply.c_str());
    std::string error;
    const json11::Json answer = json11::Json::parse(reply, error);
    if (!answer["status"].is_number() || answer["status"].number_value() != 1.0) return;
    if (answer["data"]["info"].string_value() == "timeout") return;
    std::vector<json11::Json> remaining;
    for (const json11::Json& record : readUnsent(key))
        if (!carried.count(record["ai"].int_value())) remaining.push_back(record);
    writeUnsent(key, remaining);
}

// Stores the list as the kind's unsent list and sends it; the reply settles what it carried.
void sendRecords(int code, const char* key, const char* sendLog, const char* replyLog,
                 const std::vector<json11::Json>& records, const std::string& packageName) {
    writeUnsent(key, records);
    std::set<int32_t> carried;
    for (const json11::Json& record : records) carried.insert(record["ai"].int_value());
    const std::string payload =
        json11::Json(json11::Json::object{{"pck", packageName}, {"props", records}}).dump();
    KestrowTool::AdLog(sendLog, payload.c_str());
    RaveVeriNet* net = RaveVeriNet::getInstance();
    net->sendHttp(code, net->encrypt(payload),
                  [key, replyLog, carried](const std::string& reply) { onRecordsReply(key, replyLog, carried, reply); },
                  3, 5.0f);
}

}  // namespace

std::vector<json11::Json> GTUser::_getUnsendProps() { return readUnsent(kUnsentPropsKey); }
std::vector<json11::Json> GTUser::_getUnsendPurchases() { return readUnsent(kUnsentPurchasesKey); }
void GTUser::_updateUnsendProps(const std::vector<json11::Json>& records) { writeUnsent(kUnsentPropsKey, records); }
void GTUser::_updateUnsendPurchases(const std::vector<json11::Json>& records) {
    writeUnsent(kUnsentPurchasesKey, records);
}
void GTUser::_clearUnsendProps() { writeUnsent(kUnsentPropsKey, {}); }
void GTUser::_clearUnsendPurchase() { writeUnsent(kUnsentPurchasesKey, {}); }

void GTUser::_sendProps(const std::vector<json11::Json>& records) {
    if (!_isGTStatisticsUser()) return;
    sendRecords(NET_ACT_GT_PROPS, kUnsentPropsKey, "GT2_更新道具数量: %s", "GT2_Response_更新道具数量: %s", records,
                record_ ? record_->packageName : "");
}

std::vector<int32_t> GTUser::appendPropRecords(int pltid, const std::map<int32_t, int32_t>& props, int ci1, int ci2,
                                               int lsl, std::vector<json11::Json>& list) {
    std::vector<int32_t> indexes;
    for (const auto& [key, value] : props) {
        GTDataProp* prop = GTDataProp::create(pltid, key, value, {}, ci1, ci2, lsl, curDayIndex_,
                                              record_->totalPlaySeconds, record_->firstLoginTime);
        list.push_back(prop->toJson());
        indexes.push_back(prop->fields.ai);
    }
    return indexes;
}

void GTUser::updatePropNum(int pltid, int pid, int pc, int lsl, const std::map<int32_t, int32_t>& props, int ci1,
                           int ci2) {
    if (!_loadCurrentDayIndex()) return;
    std::vector<json11::Json> list = _getUnsendProps();
    const std::vector<int32_t> grouped = appendPropRecords(pltid, props, ci1, ci2, lsl, list);
    list.push_back(GTDataProp::create(pltid, pid, pc, grouped, ci1, ci2, lsl, curDayIndex_,
                                      record_->totalPlaySeconds, record_->firstLoginTime)
                       ->toJson());
    _sendProps(list);
    curDay_->loginGame();
    record_->props[pid] += pc;
    for (const auto& [key, value] : props) record_->props[key] += value;
    _sendDataToServer();
}

void GTUser::purchase(int pltid, int pid, float pm, int lsl, const std::map<int32_t, int32_t>& props, int ci1,
                      int ci2) {
    KestrowPlatform::getInstance()->logPurchaseEvent();
    if (!_loadCurrentDayIndex()) return;
    std::vector<json11::Json> list = _getUnsendProps();
    const std::vector<int32_t> grouped = appendPropRecords(pltid, props, ci1, ci2, lsl, list);
    for (const auto& [key, value] : props) record_->props[key] += value;
    curDay_->loginGame();
    if (record_->firstPayLevel == 0) {
        const int current = KestrowUserData::getInstance()->getCurLevel();
        record_->firstPayLevel = current != 0 ? current : KestrowUserData::getInstance()->getMaxLevel();
    }
    record_->totalPay += pm;
    curDay_->paySum += pm;
    ++record_->totalPayCount;
    ++curDay_->payCount;
    const int32_t dayIndex = curDayIndex_;
    const int32_t playSeconds = record_->totalPlaySeconds;
    const int32_t firstLogin = record_->firstLoginTime;
    _sendDataToServer();
    if (!_isGTStatisticsUser()) return;
    _sendProps(list);
    std::vector<json11::Json> purchases = _getUnsendPurchases();
    purchases.push_back(
        GTDataPurchase::create(pltid, pid, pm, grouped, ci1, ci2, lsl, dayIndex, playSeconds, firstLogin)->toJson());
    sendRecords(NET_ACT_GT_PURCHASES, kUnsentPurchasesKey, "GT2_内购: %s", "GT2_Response_内购: %s", purchases,
                record_ ? record_->packageName : "");
}

}  // namespace gtuser2
