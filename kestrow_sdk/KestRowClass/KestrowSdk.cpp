#include "kestrow_sdk/KestRowClass/KestrowSdk.h"

#include <algorithm>
#include <new>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowServerConfig.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

// A foreground stretch counts for at most ten hours.
constexpr int kMaxStretchSeconds = 36000;

// One member of the request: the key and the value as JSON texts, without spaces.
std::string member(const char* key, const std::string& value) {
    return json11::Json(key).dump() + ":" + json11::Json(value).dump();
}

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
    const json11::Json& data = answer["data"];
    if (!data.is_object() || !data.object_items().count("adJson")) {
        KestrowTool::AdLog("广告请求返回数据：没有data.data字段");
        return;
    }
    const std::string documentText = KestrowTool::getInstance()->decrypt(data["adJson"].string_value());
    KestrowTool::AdLog("data.adJson = %s", documentText.c_str());
    const json11::Json document = json11::Json::parse(documentText, error);
    if (!error.empty()) {
        KestrowTool::AdLog("data.adJson不能被解析为json！！！");
        return;
    }
    if (document.is_object() && document.object_items().count("ad")) {
        const std::string compact = document.dump();
        KestrowServerConfig::getInstance()->setServerConfig(compact);
        KestrowServerConfig::getInstance()->updateJsonParameters(compact);
    }
    if (data.object_items().count("adVersion")) {
        KestrowFile::getInstance()->setServerConfigAdVersion(string2Int(data["adVersion"].string_value()));
    }
}

}  // namespace

KestrowSdk* KestrowSdk::getInstance() {
    static KestrowSdk* instance = new (std::nothrow) KestrowSdk();
    return instance;
}

void KestrowSdk::init(KestrowDelegate* delegate, int levelType, int group) {
    (void)levelType;
    delegate_ = delegate;
    group_ = group;
}

void KestrowSdk::reset() { *this = KestrowSdk(); }

void KestrowSdk::requestConfigDataFromServer() {
    KestrowPlatform* platform = KestrowPlatform::getInstance();
    KestrowFile* file = KestrowFile::getInstance();
    const std::string request = "{" + member("sdkVersion", "2") + "," +
                                member("appVersion", std::to_string(platform->getAppVersion())) + "," +
                                member("adVersion", std::to_string(file->getServerConfigAdVersion())) + "," +
                                member("packname", platform->getPackageName()) + "," +
                                member("uid", file->getRandomUUID()) + "}";
    KestrowTool::AdLog("发送广告配置请求:%s", request.c_str());
    KestrowNet::getInstance()->sendHttp(NET_ACT_SERVER_CONFIG, UrlEncodeHelper::url_encode(request), onConfigReply, 1,
                                        5.0f);
}

void KestrowSdk::levelStart(int level) {
    KestrowTool::getInstance()->setStartTime("LevelTotalTime");
    KestrowFile::getInstance()->addPlayNumForLevel(level);
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->resetCurShootStepNum();
    behavior->setCurLevelStar(0);
    behavior->resetCurGameState();
    behavior->resetCurAreaVer2();
    behavior->sendPlayLevelInfo();
}

void KestrowSdk::levelEnd(int level, int state) {
    (void)level;
    KestrowTool* tool = KestrowTool::getInstance();
    const int levelSeconds = tool->getIntervalTimeForStart("LevelTotalTime");
    KestrowFile::getInstance()->addLevelTotalTimeSec(levelSeconds);
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->setCurPlayLevelTimeSec(levelSeconds);
    behavior->setCurGameState(state);
    behavior->sendPlayLevelInfo();
    const int gameSeconds = std::min(tool->getIntervalTimeForStart("GameTotalTime"), kMaxStretchSeconds);
    KestrowFile::getInstance()->addGameTotalTimeSec(gameSeconds);
    KestrowUserData::getInstance()->addCurPlayGameTimeSec(gameSeconds);
    behavior->sendUserInfo();
    behavior->sendGameOutInfo(false);
    tool->setStartTime("GameTotalTime");
}

void KestrowSdk::levelShootStart() {
    KestrowTool* tool = KestrowTool::getInstance();
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->addCurShootStepNum();
    tool->setStartTimeMsec("CurShootTime");
    behavior->setCurPlayLevelTimeSec(tool->getIntervalTimeForStart("LevelTotalTime"));
    behavior->resetCurMoveTimeMsecString();
    behavior->resetCurClickSwapNum();
    behavior->resetCurShootCollisionNum();
    behavior->resetCurShootExplodeNum();
    behavior->resetCurShootDropNum();
    behavior->resetCurContinueShootNum();
    behavior->resetCurShootScoreNum();
}

void KestrowSdk::levelShootEnd() {
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    KestrowUserData* user = KestrowUserData::getInstance();
    const int level = user->getCurLevel();
    behavior->addLevelInfoForShootStep(level, user->getPlayNumForLevel(level), behavior->buildShootStepRecord());
    behavior->resetCurAreaVer2();
}
