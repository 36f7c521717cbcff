/*
 * Drives the service layer through the app's life: init() starts the components in a fixed order,
 * the background and foreground calls pause and resume them, and the level calls feed the
 * behaviour reports. Play time runs through all of these on one shared stopwatch, which is read
 * when a span ends and restarted when the next begins. The ad configuration is requested once per
 * init(), and its reply is decrypted, checked and stored by a callback.
 */
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"

#include <algorithm>
#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowServerConfig.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/IAP/IAPUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Privacy/KestrowLanguage.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

// Stopwatch for play time: init(), the return to the foreground and levelEnd() restart it; going
// to the background and levelEnd() read it.
constexpr const char* kGameTotalTime = "GameTotalTime";
// Stopwatch for one level: levelStart() restarts it, levelShootStart() and levelEnd() read it.
constexpr const char* kLevelTotalTime = "LevelTotalTime";
constexpr const char* kInstallTimeKey = "UnityEventsSaveKey_InstallTime";

// One member of the request: the key and the value as JSON texts, without spaces.
std::string member(const char* key, const std::string& value) {
    // dump() also escapes quotes and backslashes, so a value cannot break the request built around
    // it.
    return json11::Json(key).dump() + ":" + json11::Json(value).dump();
}

// Expects {"data":{"adJson":"...","adVersion":"12"}}, where adJson is an encrypted text that holds
// a JSON document of its own. Each failed check returns before anything is stored, so the
// configuration already in place stays in use.
void onConfigReply(const std::string& reply) {
    KestrowTool::AdLog("发送广告配置请求回调：%s", reply.c_str());
    std::string error;
    const json11::Json answer = json11::Json::parse(reply, error);
    if (!error.empty()) {
        KestrowTool::AdLog("KestrowAd_发送失败1");
        return;
    }
    if (!answer.is_object() || !answer.object_items().count("data")) {
        KestrowTool::AdLog("广告请求返回数据：没有data字段");
        return;
    }
    // A reference into answer, which therefore has to stay alive to the end of the function.
    const json11::Json& data = answer["data"];
    if (!data.is_object() || !data.object_items().count("adJson")) {
        KestrowTool::AdLog("广告请求返回数据：没有data.data字段");
        return;
    }
    const std::string documentText = KestrowTool::getInstance()->decrypt(data["adJson"].string_value());
    KestrowTool::AdLog("data.adJson = %s", documentText.c_str());
    // error can be used again because it is still empty here: a failure of the first parse has
    // already returned.
    const json11::Json document = json11::Json::parse(documentText, error);
    if (!error.empty()) {
        KestrowTool::AdLog("data.adJson不能被解析为json！！！");
        return;
    }
    if (document.is_object() && document.object_items().count("ad")) {
        // Written anew from the parsed tree, so the layout of the received text is gone; the
        // stored and the applied configuration are the same text.
        const std::string compact = document.dump();
        KestrowServerConfig::getInstance()->setServerConfig(compact);
        KestrowServerConfig::getInstance()->updateJsonParameters(compact);
    }
    if (data.object_items().count("adVersion")) {
        // Reached only after the document was parsed, so a broken reply keeps the old number and
        // the next request sends that one again. string_value() gives an empty text for a JSON
        // number, so the version has to arrive as a string.
        KestrowFile::getInstance()->setServerConfigAdVersion(string2Int(data["adVersion"].string_value()));
    }
}

}  // namespace

KestrowSdk* KestrowSdk::getInstance() {
    static KestrowSdk* instance = new (std::nothrow) KestrowSdk();
    return instance;
}

// Puts this object's own members back to their initial values; the other singletons that init()
// started keep their state.
void KestrowSdk::reset() { *this = KestrowSdk(); }

void KestrowSdk::setLogMode(bool on) {
    // Three components keep a switch of their own, and they must agree: isLogMode() asks only
    // KestrowTool.
    KestrowTool::SetLogMode(on);
    iap::IAPUtils::getInstance()->setLogMode(on);
    KestrowPlatform::getInstance()->setLogMode(on);
}

bool KestrowSdk::isLogMode() const { return KestrowTool::IsLogMode(); }

void KestrowSdk::requestDeviceId() {
    // Once an id is stored, further calls do nothing.
    if (KestrowFile::getInstance()->getDeviceId().empty()) KestrowPlatform::getInstance()->requestDeviceId();
}

// Starts everything in a fixed order: stored state and launch stamps first, then ad worth,
// statistics and ads, and last the reports and requests that draw on them. Each step() names the
// work that follows it, so a step that is moved has to take its label along.
void KestrowSdk::init(KestrowDelegate* delegate, int levelType, int group) {
    step("keep delegate");
    delegate_ = delegate;
    group_ = group;
    // Lets a foreground call that had no background call before it skip the analytics resume.
    background_ = false;
    step("AdTimeCountUtils::setInGameTimeStart");
    ad::AdTimeCountUtils::getInstance()->setInGameTimeStart();
    step("KestrowAppConfig::getInstance");
    KestrowAppConfig* appConfig = KestrowAppConfig::getInstance();
    step("KestrowServerConfig::init");
    KestrowServerConfig::getInstance()->init();
    step("KestrowPlatform::setGameLaunchFinished");
    KestrowPlatform::getInstance()->setGameLaunchFinished();
    step("KestrowLanguage::init");
    KestrowLanguage::getInstance()->init();

    step("first-launch stamps");
    KestrowFile* file = KestrowFile::getInstance();
    // Zero means not stamped yet. Each stamp is tested by itself and written once, so later
    // launches keep the first values; the login count below goes up at every init().
    if (file->getFirstLaunchMin() == 0) file->saveCurTimeToFirstLaunchMin();
    if (file->getFirstLaunchSec() == 0) file->saveCurTimeToFirstLaunchSec();
    if (file->getFirstVersionCode() == 0) file->saveFirstVersionCode();
    file->addLoginGameNum();
    step("KestrowUserData::setCurLoginGameTimeSec");
    KestrowUserData::getInstance()->setCurLoginGameTimeSec(KestrowTool::getCurTimeSec());

    step("ad worth");
    // The results are dropped: these calls are made for what getInstance() itself does, ahead of
    // _init().
    ad::AdWorthUtils::getInstance();
    ad::AdWorthDataUtils::getInstance();
    ad::AdWorthEventUtils::getInstance()->_init();
    step("KestrowRetained::init");
    KestrowRetained::getInstance()->init();
    step("GTUser::setup");
    gtuser2::GTUser::getInstance()->setup(group);
    step("AdSourceUtils::requestAllSource");
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    step("KestrowRetained::setGroup1_10");
    KestrowRetained::getInstance()->setGroup1_10(group);
    step("AdUtils::init");
    ad::AdUtils::shared()->init();
    step("AdWorthUtils::readEcpmFromServer");
    // Depends on the app's own configuration, fetched near the top; without the ad SDK no eCPM
    // values are requested.
    if (appConfig->isUseAdSdk()) ad::AdWorthUtils::getInstance()->readEcpmFromServer();
    step("first-launch level start");
    if (file->isFirstLaunchGame()) KestrowLevelStatistics::getInstance()->statistics_levelStart(levelType, 0);
    step("KestrowPlatform::setReturnLevelType");
    KestrowPlatform::getInstance()->setReturnLevelType(levelType);
    step("GameTotalTime");
    // The first play span counts from here.
    KestrowTool::getInstance()->setStartTime(kGameTotalTime);
    step("behaviour reports");
    UserBehaviorData::getInstance()->sendUserInfo();
    // This is the one call that passes true; the background and level-end reports pass false.
    UserBehaviorData::getInstance()->sendGameOutInfo(true);
    step("ZelGoogleAnalytics::getInstance");
    zelAnalytics::ZelGoogleAnalytics::getInstance();
    step("requestConfigDataFromServer");
    requestConfigDataFromServer();
    step("KestrowRetained::applicationOnResume");
    // Start-up counts as a resume here, the counterpart of the applicationOnPause() sent on going
    // to the background.
    KestrowRetained::getInstance()->applicationOnResume();
    step("session event");
    sendSessionEvent();
    step("UnityEventManager::scanUnityEventRevenue");
    UnityEventManager::GetUnityEventManager()->scanUnityEventRevenue();
    step("AdWorthEventUtils::sendTotalWorthForEventByGame");
    ad::AdWorthEventUtils::getInstance()->sendTotalWorthForEventByGame();
}

void KestrowSdk::sendSessionEvent() {
    const std::string advertisingId = IDFATool::getInstance()->getIDFAForUnity();
    // Without an advertising id there is no event, and no session time is recorded either.
    if (advertisingId.empty()) return;
    // Taken once, so that the recorded session and the event's ts carry the same second.
    const int64_t now = static_cast<int64_t>(engine::Clock::wallSeconds());
    UnityEventManager* events = UnityEventManager::GetUnityEventManager();
    events->setNewEventRecordSession(std::to_string(now));
    SessionEvent_st record;
    record.advertisingId = advertisingId;
    record.trackingEnabled = 1;
    record.platform = "android";
    record.storeId = KestrowPlatform::getInstance()->getPackageName();
    record.ts = now;
    // Gives 0 when no install time was stored.
    record.installTs = engine::UserDefault::getInstance().getIntegerForKey(kInstallTimeKey, 0);
    record.wasConversionAttributed = 1;
    // The record lives on this stack frame, so the pointer is good only for the length of the
    // call.
    events->SendSessionEvent(&record, nullptr);
}

void KestrowSdk::addPlaySpan(int seconds) {
    // One span counts for at most kMaxPlaySpanSeconds: a longer one is cut to that value, a
    // shorter one is added whole. Both totals get the same cut value, so they grow in step.
    const int span = std::min(seconds, kMaxPlaySpanSeconds);
    KestrowFile::getInstance()->addGameTotalTimeSec(span);
    KestrowUserData::getInstance()->addCurPlayGameTimeSec(span);
}

// Pauses the components, books the play time since the last restart and sends the reports. The
// order matters: the span is booked before sendUserInfo() and sendGameOutInfo() run, so the totals
// are up to date by then.
void KestrowSdk::applicationDidEnterBackground() {
    step("ServerSendController::resetAllOnPause");
    ServerSendController::getInstance()->resetAllOnPause();
    step("pause components");
    ad::AdUtils::shared()->onPause();
    iap::IAPUtils::getInstance()->onPause();
    gtuser2::GTUser::getInstance()->onPause();
    ad::AdWorthLogSender::getInstance()->onAppPause();
    step("play time");
    // Read before the in-game counter pauses; the stopwatch runs on until the resume restarts it.
    const int elapsed = KestrowTool::getInstance()->getIntervalTimeForStart(kGameTotalTime);
    ad::AdTimeCountUtils::getInstance()->onAppPause();
    addPlaySpan(elapsed);
    step("LevelActionStatistics::onPause");
    LevelActionStatistics::getInstance()->onPause();
    step("behaviour reports");
    UserBehaviorData* behaviour = UserBehaviorData::getInstance();
    behaviour->sendUserInfo();
    behaviour->sendGameOutInfo(false);
    behaviour->sendPlayLevelInfo();
    step("KestrowRetained::applicationOnPause");
    KestrowRetained::getInstance()->applicationOnPause();
    // An ad that puts the app in the background does not end the analytics session.
    ad::AdUtils* ads = ad::AdUtils::shared();
    if (!ads->getAdShowing() && !ads->getAdShowingVideo()) {
        step("ZelGoogleAnalytics::onAppPause");
        zelAnalytics::ZelGoogleAnalytics::getInstance()->onAppPause();
    }
    // Set even when an ad kept the analytics session open; the foreground call looks at the ad
    // flags again for itself.
    background_ = true;
}

void KestrowSdk::applicationWillEnterForeground() {
    ad::AdUtils* ads = ad::AdUtils::shared();
    // Decided before ads->onResume() below, so nothing that call does to the showing flags can
    // change the choice.
    if (background_ && !ads->getAdShowing() && !ads->getAdShowingVideo()) {
        step("ZelGoogleAnalytics::onAppResume");
        zelAnalytics::ZelGoogleAnalytics::getInstance()->onAppResume();
    }
    background_ = false;
    step("resume components");
    ads->onResume();
    iap::IAPUtils::getInstance()->onResume();
    gtuser2::GTUser::getInstance()->onResume();
    ad::AdWorthLogSender::getInstance()->onAppResume();
    step("GameTotalTime");
    // Time spent away is not play time. With a start at second 100, a pause at 160 and a return at
    // 500, the pause books 60 and the next span counts from 500, provided 60 is within the cap.
    KestrowTool::getInstance()->setStartTime(kGameTotalTime);
    step("AdTimeCountUtils::onAppResume");
    ad::AdTimeCountUtils::getInstance()->onAppResume();
    step("KestrowRetained::applicationOnResume");
    KestrowRetained::getInstance()->applicationOnResume();
    step("UnityEventManager::scanUnityEventLogSend");
    UnityEventManager::GetUnityEventManager()->scanUnityEventLogSend();
}

// Starts the level stopwatch, counts the play and clears what the last level left behind. The
// report comes last, so that it does not carry the previous level's star or end state.
void KestrowSdk::levelStart(int level) {
    KestrowTool::getInstance()->setStartTime(kLevelTotalTime);
    KestrowFile::getInstance()->addPlayNumForLevel(level);
    UserBehaviorData* behaviour = UserBehaviorData::getInstance();
    behaviour->resetCurShootStepNum();
    behaviour->setCurLevelStar(0);
    behaviour->setCurGameState(0);
    behaviour->resetCurAreaVer2();
    behaviour->sendPlayLevelInfo();
}

void KestrowSdk::levelEnd(int level, int endState) {
    (void)level;
    // Read once, so that the stored total and the behaviour report get the same number of seconds.
    const int levelSeconds = KestrowTool::getInstance()->getIntervalTimeForStart(kLevelTotalTime);
    KestrowFile::getInstance()->addLevelTotalTimeSec(levelSeconds);
    UserBehaviorData* behaviour = UserBehaviorData::getInstance();
    behaviour->setCurPlayLevelTimeSec(levelSeconds);
    behaviour->setCurGameState(endState);
    behaviour->sendPlayLevelInfo();
    // Books the play time up to now, so the reports that follow are sent with the span included.
    addPlaySpan(KestrowTool::getInstance()->getIntervalTimeForStart(kGameTotalTime));
    behaviour->sendUserInfo();
    behaviour->sendGameOutInfo(false);
    // Without this restart the span just booked would count twice. If a level ends 50 seconds in
    // and the app is paused at 70, this end books 50 and the pause 20, not 70.
    KestrowTool::getInstance()->setStartTime(kGameTotalTime);
}

// Opens one shot: the step number goes up, the shot stopwatch restarts and the per-shot counters
// go back to their start, so that the record built in levelShootEnd() covers this shot alone. The
// step number is not reset here; it runs on until the next levelStart().
void KestrowSdk::levelShootStart() {
    KestrowTool* tool = KestrowTool::getInstance();
    UserBehaviorData* behaviour = UserBehaviorData::getInstance();
    behaviour->addCurShootStepNum();
    // Kept under a key of its own, so restarting it for each shot leaves the level and game
    // stopwatches running.
    tool->setStartTimeMsec("CurShootTime");
    behaviour->setCurPlayLevelTimeSec(tool->getIntervalTimeForStart(kLevelTotalTime));
    behaviour->resetCurMoveTimeMsecString();
    behaviour->resetCurClickSwapNum();
    behaviour->resetCurShootCollisionNum();
    behaviour->resetCurShootExplodeNum();
    behaviour->resetCurShootDropNum();
    behaviour->resetCurContinueShootNum();
    behaviour->resetCurShootScoreNum();
}

void KestrowSdk::levelShootEnd() {
    UserBehaviorData* behaviour = UserBehaviorData::getInstance();
    KestrowUserData* user = KestrowUserData::getInstance();
    const int level = user->getCurLevel();
    // Files the shot under the level and the number of times it has been played, which keeps
    // repeated tries at one level apart. The area data is cleared only after the record has been
    // built.
    behaviour->addLevelInfoForShootStep(level, user->getPlayNumForLevel(level), behaviour->buildShootStepRecord());
    behaviour->resetCurAreaVer2();
}

void KestrowSdk::requestConfigDataFromServer() {
    KestrowPlatform* platform = KestrowPlatform::getInstance();
    KestrowFile* file = KestrowFile::getInstance();
    // Put together by hand because json11 writes spaces after colons and commas and sorts the
    // keys. Every value goes out as a string, so the text begins
    // {"sdkVersion":"2","appVersion":"57", for app version 57. The adVersion sent is the one
    // onConfigReply stored last.
    const std::string request = "{" + member("sdkVersion", "2") + "," +
                                member("appVersion", std::to_string(platform->getAppVersion())) + "," +
                                member("adVersion", std::to_string(file->getServerConfigAdVersion())) + "," +
                                member("packname", platform->getPackageName()) + "," +
                                member("uid", file->getRandomUUID()) + "}";
    KestrowTool::AdLog("发送广告配置请求:%s", request.c_str());
    // The JSON is full of quotes and braces, so it is URL-encoded for sending; the log line above
    // shows it still readable.
    KestrowNet::getInstance()->sendHttp(NET_ACT_SERVER_CONFIG, UrlEncodeHelper::url_encode(request), onConfigReply, 1,
                                        5.0f);
}
