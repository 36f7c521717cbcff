/*
 * Turns level events into a chain of updates and, for a statistics user, a posted record. The
 * level-report methods tell the recorder, then map their arguments onto r1 to r5 of
 * levelInfoEvent, which updates stored counts, the user record and the ad side in an order that
 * depends on the kind, and ends in upload. The entry second set at a start is used by the event
 * that ends the level and then cleared by endSteps. Upload reads stored values after those
 * updates, and an accepted reply writes back what need not be sent again. Replay records take a
 * shorter path that skips this bookkeeping.
 */
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

#include <ctime>
#include <utility>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthRequestController.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

using json11::Json;

constexpr const char* kNotStatisticsUser = "不是统计关卡用户";

// A count of the level before: 1 once it is above 0, else as stored.
int32_t flagOrCount(int32_t count) { return count > 0 ? 1 : count; }

// Only a numeric status of 1 counts. Text that does not parse gives a null Json, whose status is
// no number, and a status sent as the string "1" is refused too.
bool isAccepted(const std::string& reply) {
    std::string error;
    const Json answer = Json::parse(reply, error);
    return answer["status"].is_number() && answer["status"].number_value() == 1.0;
}

// The body of a level-statistics post: the action and the record, percent-encoded in brackets.
std::string postBody(const char* act, const Json& object) {
    // Encoding the JSON keeps an & or = inside a value from splitting the form fields; the
    // brackets around it stay literal.
    return std::string("act=") + act + "&data=[" + UrlEncodeHelper::url_encode(object.dump()) + "]&test=1";
}

}  // namespace

KestrowLevelStatistics* KestrowLevelStatistics::getInstance() {
    static KestrowLevelStatistics instance;
    return &instance;
}

void KestrowLevelStatistics::reset() {
    // The assignment below copies a fresh object over this one, which would also clear the
    // recorder, so the pointer is carried across it.
    Recorder* recorder = recorder_;
    *this = KestrowLevelStatistics();
    recorder_ = recorder;
}

// The level-report methods call this before any fan-out, so a recorder sees the event ahead of the
// steps it causes.
void KestrowLevelStatistics::report(LevelEvent event) {
    if (recorder_ != nullptr) recorder_->onReport(event);
}

// Called just before the action it names. A new fan-out action needs its own step call at the same
// place, or a recorder will not see it in the order.
void KestrowLevelStatistics::step(const char* name) {
    if (recorder_ != nullptr) recorder_->onStep(name);
}

void KestrowLevelStatistics::setLevelGameSpareForIndex(int index, int32_t value) {
    // The range check comes before the cast because a negative index would turn into a huge
    // size_t. An accepted value stays in the record of each later upload until it is overwritten
    // or reset.
    if (index >= 0 && index < kLevelSpareCount) levelSpare_[static_cast<size_t>(index)] = value;
}

void KestrowLevelStatistics::setPlayerGameSpareForIndex(int index, int32_t value) {
    if (index >= 0 && index < kPlayerSpareCount) playerSpare_[static_cast<size_t>(index)] = value;
}

int32_t KestrowLevelStatistics::getUpladReplayFirstTime() {
    KestrowPlatform* platform = KestrowPlatform::getInstance();
    // 0 stands for "nothing stored". Once a value is stored, later calls return it unchanged, so
    // the day of the first call stays fixed.
    const int32_t stored = platform->getLongForKey(kFirstUploadTimeKey, 0);
    if (stored != 0) return stored;
    const std::time_t now = KestrowTool::getCurTimeSec();
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // -1 lets mktime work out whether daylight saving time holds at midnight, which can differ
    // from the current hour on a changeover day. A first call at 15:42:10 local time stores
    // 00:00:00 of the same date.
    local.tm_isdst = -1;
    const auto midnight = static_cast<int32_t>(std::mktime(&local));
    platform->setLongForKey(kFirstUploadTimeKey, midnight);
    return midnight;
}

void KestrowLevelStatistics::statistics_levelStart(int32_t levelType, int32_t levelId) {
    report({"start", levelType, levelId, -1, {}, ""});
    levelInfoEvent(levelType, levelId, kStart, 0, 0, 0, 0, 0, "", levelId);
}

void KestrowLevelStatistics::statistics_levelFinish(int32_t levelType, int32_t levelId, int32_t moves, int32_t score,
                                                    int32_t a, int32_t b, int32_t c, const std::string& record) {
    report({"finish", levelType, levelId, -1, {moves, score, a, b, c}, record});
    // moves becomes r1, which the win branch also hands to addWinLevel, and c becomes r5, which
    // upload places in both arrays of the record.
    levelInfoEvent(levelType, levelId, kWin, moves, score, a, b, c, record, levelId);
}

void KestrowLevelStatistics::statistics_levelFail(int32_t levelType, int32_t levelId, int32_t a, int32_t b,
                                                  const std::string& record) {
    report({"fail", levelType, levelId, -1, {a, b}, record});
    // The first three results are 0 so that a and b land in r4 and r5, the same slots quit and
    // replay use. b therefore takes the place that c has in a finish.
    levelInfoEvent(levelType, levelId, kFail, 0, 0, 0, a, b, record, levelId);
}

void KestrowLevelStatistics::statistics_levelQuit(int32_t levelType, int32_t levelId, int32_t a, int32_t b,
                                                  const std::string& record) {
    report({"quit", levelType, levelId, -1, {a, b}, record});
    levelInfoEvent(levelType, levelId, kQuit, 0, 0, 0, a, b, record, levelId);
}

void KestrowLevelStatistics::statistics_levelReplay(int32_t levelType, int32_t levelId, int32_t a, int32_t b,
                                                    const std::string& record) {
    report({"replay", levelType, levelId, -1, {a, b}, record});
    levelInfoEvent(levelType, levelId, kReplay, 0, 0, 0, a, b, record, levelId);
}

// Shared by start, fail, quit and replay. A win does not come through here because it opens the
// next level and stores level + 1 instead.
void KestrowLevelStatistics::bookkeeping(int32_t levelType, int32_t level, int32_t kind) {
    KestrowUserData* userData = KestrowUserData::getInstance();
    // The old maximum is read before setMaxLevel is called below, so the comparison is made
    // against the value from before this event.
    if (level > userData->getMaxLevel()) {
        step("GTUser::setMaxLv");
        gtuser2::GTUser::getInstance()->setMaxLv(level);
    }
    KestrowFile::getInstance()->setMaxLevel(level);
    step("LevelActionStatistics::levelActionHandle");
    LevelActionStatistics::getInstance()->levelActionHandle(levelType, level, kind);
    userData->setCurLevel(level);
}

void KestrowLevelStatistics::endSteps() {
    // Callers must take secondsInLevel before this line, since the entry second is gone
    // afterwards. Until the next start, the getter reports that no level runs.
    curEnterLevelTimeSec_ = -1;
    step("AdWorthEventUtils::setUserRetainInHoursByLevelOver");
    ad::AdWorthEventUtils::getInstance()->setUserRetainInHoursByLevelOver();
}

// Public entry of the fan-out. The order of the calls inside each branch is what a recorder
// observes, and the upload comes last so that its record carries the counts already updated for
// this event.
void KestrowLevelStatistics::levelInfoEvent(int32_t levelType, int32_t level, int32_t kind, int32_t r1, int32_t r2,
                                            int32_t r3, int32_t r4, int32_t r5, const std::string& record,
                                            int32_t last) {
    KestrowFile* file = KestrowFile::getInstance();
    gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
    int32_t secondsInLevel = 0;
    if (kind == kStart) {
        file->aLSN();
        // Both showing flags are cleared before the ad calls further down this branch, so
        // preloading and the banner step start with no ad marked as showing.
        ad::AdUtils::shared()->setAdShowing(false);
        ad::AdUtils::shared()->setAdShowingVideo(false);
        step("GTUser::addStartLevel");
        user->addStartLevel(level);
        step("AdWorthRequestController::onLevelStart");
        ad::AdWorthRequestController::getInstance()->onLevelStart(level);
        step("AdUtilsInterstitial::preloadAllPages");
        ad::AdUtils::shared()->interstitial->preloadAllPages();
        step("AdUtilsBanner::onLevelStartDoFacebookBanner");
        ad::AdUtils::shared()->banner->onLevelStartDoFacebookBanner();
        bookkeeping(levelType, level, kind);
        // Only a start sets the entry second, and secondsInLevel stays 0 in the record of the
        // start itself.
        curEnterLevelTimeSec_ = KestrowTool::getCurTimeSec();
        step("KestrowSdk::levelStart");
        KestrowSdk::getInstance()->levelStart(level);
        step("AdTimeCountUtils::setLevelStartTime");
        ad::AdTimeCountUtils::getInstance()->setLevelStartTime();
    } else if (kind == kWin) {
        file->aLFN();
        step("GTUser::addWinLevel");
        user->addWinLevel(level, r1);
        // At or above the maximum the next level opens: winning level 12 with maximum 12 sets 13.
        // Winning level 5 again with maximum 12 leaves the GTUser value alone.
        if (level >= KestrowUserData::getInstance()->getMaxLevel()) {
            step("GTUser::setMaxLv");
            user->setMaxLv(level + 1);
        }
        file->setMaxLevel(level + 1);
        step("LevelActionStatistics::levelActionHandle");
        LevelActionStatistics::getInstance()->levelActionHandle(levelType, level, kWin);
        KestrowUserData::getInstance()->setCurLevel(level);
        // Taken before endSteps clears the entry second. A start at second 1000 and a win at 1090
        // give 90.
        secondsInLevel = KestrowTool::getCurTimeSec() - curEnterLevelTimeSec_;
        step("AdTimeCountUtils::countLevelStartTime");
        ad::AdTimeCountUtils::getInstance()->countLevelStartTime();
        step("KestrowSdk::levelEnd");
        KestrowSdk::getInstance()->levelEnd(level, 1);
        endSteps();
    } else {
        // A kind outside the five constants matches none of these cases, yet still passes through
        // the bookkeeping, the end steps and the upload.
        if (kind == kFail) {
            step("GTUser::addFailLevel");
            user->addFailLevel(level);
        } else if (kind == kQuit) {
            step("GTUser::addQuitLevel");
            user->addQuitLevel(level);
        } else if (kind == kReplay) {
            step("GTUser::addReplayLevel");
            user->addReplayLevel(level);
        }
        bookkeeping(levelType, level, kind);
        // Without a start in this process the entry time is -1: the peer receives now + 1.
        secondsInLevel = KestrowTool::getCurTimeSec() - curEnterLevelTimeSec_;
        step("AdTimeCountUtils::countLevelStartTime");
        ad::AdTimeCountUtils::getInstance()->countLevelStartTime();
        // levelEnd gets 1 for a win, 2 for a fail and 3 for a quit. A replay has no levelEnd call,
        // though its play time is still counted.
        if (kind == kFail || kind == kQuit) {
            step("KestrowSdk::levelEnd");
            KestrowSdk::getInstance()->levelEnd(level, kind == kFail ? 2 : 3);
        }
        endSteps();
        // These counters belong to this level, while upload reads those of the level before. A
        // fail of level 7 therefore shows in the records of level 8.
        if (kind == kFail) file->addLevelFailNum(level);
        if (kind == kQuit) file->addLevelQuitNum(level);
    }
    upload(levelType, level, kind, {r1, r2, r3, r4, r5}, secondsInLevel, record, last);
}

bool KestrowLevelStatistics::readsLevelRecords() const {
    return recorder_ != nullptr || KestrowFile::getInstance()->getLevelStatisticsUserState() > 0;
}

bool KestrowLevelStatistics::isStatisticsUser() {
    if (KestrowFile::getInstance()->getLevelStatisticsUserState() > 0) return true;
    KestrowTool::AdLog("%s", kNotStatisticsUser);
    return false;
}

void KestrowLevelStatistics::upload(int32_t levelType, int32_t level, int32_t kind,
                                    const std::array<int32_t, 5>& results, int32_t secondsInLevel,
                                    std::string record, int32_t last) {
    // For other users the method stops here, so neither the post nor the Unity event scan at the
    // end takes place.
    if (!isStatisticsUser()) return;
    KestrowFile* file = KestrowFile::getInstance();
    KestrowUserData* userData = KestrowUserData::getInstance();
    const int32_t appVersion = userData->getAppVersion();
    const int32_t sinceFirstLaunch = KestrowTool::getInstance()->getIntervalSecForFirstLaunch();
    // The record of a level also carries the ad clicks, fails and quits of the level below it; for
    // level 1 these are looked up under 0.
    const int32_t previous = level - 1;
    const int32_t previousClicks = file->getLevelAdClick(previous);

    // The meaning of a value is its position, so the order and the zero fillers must stay. Indexes
    // 0 to 6 are set here, 7 to 11 are the results, 12 to 19 follow, and the ten level spares take
    // 20 to 29, 30 values in all.
    Json::array f = {level, appVersion, levelType, kind, file->getFirstLevelState(levelType, level, kind) ? 1 : 0,
                     secondsInLevel, sinceFirstLaunch};
    for (int32_t value : results) f.emplace_back(value);
    f.emplace_back(flagOrCount(file->getLevelFailNum(previous)));
    f.emplace_back(previousClicks);
    // 1 marks clicks that no accepted record has carried yet. The reply handler sets the sent mark
    // and zeroes the clicks, so later records no longer raise it for them.
    f.emplace_back(previousClicks > 0 && file->getLevelAdClickSend(previous) == 0 ? 1 : 0);
    f.emplace_back(0);
    f.emplace_back(flagOrCount(file->getLevelQuitNum(previous)));
    for (int i = 0; i < 3; ++i) f.emplace_back(0);
    for (int32_t value : levelSpare_) f.emplace_back(value);

    // Also positional: 13 values here, six player spares at 13 to 18 and five more values, 24 in
    // all. getMaxLevel is read after the fan-out, so it reflects what this event stored.
    Json::array g = {userData->getRandomUUID(),
                     file->getMaxLevel(),
                     file->getTotalAdShowNum(),
                     file->getTotalInterstitialAdClickNum(),
                     results[4],
                     appVersion,
                     sinceFirstLaunch,
                     0,
                     file->getTotalBannerAdClickNum(),
                     file->getTotalInterstitialAdValidClickNum(),
                     file->getTotalInterstitialAdValidClickNum_admob(),
                     file->getTotalInterstitialAdValidClickNum_facebook(),
                     file->getTotalInterstitialAdClickNum_admob()};
    for (int32_t value : playerSpare_) g.emplace_back(value);
    g.emplace_back(static_cast<double>(getUpladReplayFirstTime()));
    g.emplace_back(levelType);
    g.emplace_back(userData->getFirstAppVersion());
    g.emplace_back(file->getTotalInterstitialAdClickNum_facebook());
    g.emplace_back(0);

    // The record is this method's own copy, so clearing or compressing it leaves the caller's text
    // alone. An empty text is not compressed and leaves "r" out of the object.
    if (file->isSendScreenRecordFinished(level)) {
        record.clear();
    } else if (!record.empty()) {
        record = KestrowTool::getInstance()->compress(record);
    }
    Json::object object = {{"p", KestrowPlatform::getInstance()->getPackageName()}, {"f", f}, {"g", g}, {"rl", last}};
    // The device values go along with each record until one is accepted; after that "h" is left
    // out.
    if (!file->isDeviceInfoSendFinished_levelStatistics()) {
        object["h"] = Json::array{userData->getAndroidVersion(), userData->getDeviceName(),
                                  userData->getDeviceResolution(), userData->getCurrentLanguageCode(),
                                  userData->getCountryCode()};
    }
    if (!record.empty()) object["r"] = record;

    KestrowNet::getInstance()->post(
        NET_ACT_LEVEL_STATISTICS, postBody("203", object),
        [levelType, level, kind, previous](const std::string& reply) {
            // A refused reply leaves all four stored marks as they were, so the next record
            // repeats the first-time mark, the unsent clicks and the device values. The handler
            // captured the level numbers by value because it runs after upload has returned.
            if (!isAccepted(reply)) return;
            KestrowFile* stored = KestrowFile::getInstance();
            stored->setFirstLevelState(levelType, level, kind);
            stored->setLevelAdClickSendFinished(previous);
            stored->setLevelAdClick(previous, 0);
            stored->setDeviceInfoSendFinish_levelStatistics();
        },
        1, 5.0f);
    // Runs right after the post is handed over and does not depend on its reply.
    step("UnityEventManager::scanUnityEventLogSend");
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
}

void KestrowLevelStatistics::statistics_uploadReplay(int32_t levelType, int32_t levelId, REPLAY_STATE state,
                                                     const std::string& record, int32_t n1, int32_t n2, int32_t n3,
                                                     int32_t n4, int32_t n5, int32_t n6, int32_t n7, int32_t n8) {
    report({"uploadReplay", levelType, levelId, state, {n1, n2, n3, n4, n5, n6, n7, n8}, record});
    if (!isStatisticsUser()) return;
    // Positional like the level record, 14 values. n2 stands before n1 here, at indexes 6 and 7,
    // while n3 to n8 follow in call order.
    const Json::array info = {static_cast<double>(getUpladReplayFirstTime()),
                              KestrowUserData::getInstance()->getRandomUUID(),
                              KestrowUserData::getInstance()->getAppVersion(),
                              levelType,
                              levelId,
                              static_cast<int32_t>(state),
                              n2,
                              n1,
                              n3,
                              n4,
                              n5,
                              n6,
                              n7,
                              n8};
    // An empty record skips compression, but "r" is still sent as an empty string, unlike in the
    // level record.
    const std::string compressed = record.empty() ? "" : KestrowTool::getInstance()->compress(record);
    const Json object =
        Json::object{{"p", KestrowPlatform::getInstance()->getPackageName()}, {"p_i", info}, {"r", compressed}};
    KestrowNet::getInstance()->post(
        NET_ACT_LEVEL_REPLAY, postBody("301", object),
        [](const std::string& reply) {
            std::string error;
            // Nothing is stored from this reply, so a second call with the same record posts it
            // again.
            Json::parse(reply, error);
        },
        1, 5.0f);
}
