/*
 * Gathers counters about the session, the level and the current move, and packs them into three
 * JSON reports. buildShootStepRecord turns the counters of one move into text,
 * addLevelInfoForShootStep appends such text to the record of a level's play, and
 * sendPlayLevelInfo sends that record followed by the level's totals. Each report first passes
 * reportsEnabled and then leaves through send. The values inside the joined text fields are told
 * apart by position alone, so their order and number are part of the format.
 */
#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"

#include <algorithm>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

using json11::Json;

UserBehaviorData* instance = nullptr;

// Leaves the last four digits of a record key to the level: level 7 in play 3 has the key 30007.
// Keys stay distinct while levels lie between 0 and 9999.
constexpr int kLevelKeyStride = 10000;
// The starting minimum of the touched area, high enough that a first point with smaller
// coordinates replaces it.
constexpr float kAreaStart = 10000.0f;
constexpr int kSecondsPerDay = 86400;

// An empty part keeps its comma, so the later values hold their positions: "a", "" and "c" give
// "a,,c".
std::string joined(std::initializer_list<std::string> parts) {
    std::string text;
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) text += ",";
        text += part;
        first = false;
    }
    return text;
}

std::string number(int value) { return std::to_string(value); }

// Logs the report, then sends it scrambled, as a test report, with one retry after 5 s.
void send(int code, const char* logFormat, const Json& report, kestrow::NetCallback callback) {
    const std::string dump = report.dump();
    KestrowTool::AdLog(logFormat, dump.c_str());
    // The test mark is added after the scrambling, so it travels as plain text behind the
    // scrambled report.
    KestrowNet::getInstance()->sendHttp(code, KestrowTool::getInstance()->encrypt(dump) + "&test=1",
                                        std::move(callback), 1, 5.0f);
}

// Text that does not parse gives a null value, whose "status" is null as well, so a broken or
// empty reply counts as not accepted. The status must be the number 1; the string "1" is refused.
bool isAccepted(const std::string& reply) {
    std::string error;
    const Json answer = Json::parse(reply, error);
    return answer["status"].is_number() && answer["status"].number_value() == 1.0;
}

}  // namespace

UserBehaviorData* UserBehaviorData::getInstance() {
    if (instance == nullptr) instance = new UserBehaviorData();
    return instance;
}

void UserBehaviorData::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// The level type starts at the reported one, so until setGameLevelType changes it the service
// switch alone decides.
bool UserBehaviorData::reportsEnabled() const {
    return KestrowSdk::getInstance()->isUserBehaviorData() && levelType_ == kReportedLevelType;
}

int UserBehaviorData::secondDayFlag() {
    KestrowFile* file = KestrowFile::getInstance();
    const int stored = file->getIs2DayLoginUser();
    // A stored -2 means the flag is still undecided; any other stored value is final.
    if (stored != -2) return stored;
    // Each time is divided before the subtraction, which counts UTC calendar days: a launch at
    // 23:59 and a call at 00:01 are one day apart.
    const int days = KestrowTool::getCurTimeSec() / kSecondsPerDay - file->getFirstLaunchSec() / kSecondsPerDay;
    // On the first day, or with the clock set back before it, nothing is stored, so a later call
    // can still decide.
    if (days <= 0) return 0;
    // The first call after the launch day settles the flag for good: one day later gives 1, four
    // days later gives 0.
    const int flag = days == 1 ? 1 : 0;
    file->setIs2DayLoginUser(flag);
    return flag;
}

void UserBehaviorData::sendUserInfo() {
    if (!reportsEnabled()) return;
    KestrowFile* file = KestrowFile::getInstance();
    KestrowUserData* user = KestrowUserData::getInstance();
    Json::object report = {
        {"createTime", file->getFirstLaunchSec()},
        {"uuid", file->getRandomUUID()},
        {"packname", KestrowPlatform::getInstance()->getPackageName()},
        {"firstVersion", user->getFirstAppVersion()},
        {"usInfo", joined({number(KestrowTool::getCurTimeSec()), number(user->getLoginGameNum()),
                           number(KestrowTool::getInstance()->getIntervalSecForFirstLaunch()),
                           number(user->getGameTotalTimeSec()), number(user->getLevelTotalTimeSec()),
                           number(file->getMaxLevel()), number(secondDayFlag())})},
    };
    // The device fields go along with every user report until the server has accepted one.
    if (!file->isDeviceInfoSendFinished()) {
        report["deviceInfo"] = joined({user->getDeviceName(), user->getDeviceResolution(), user->getAndroidVersion(),
                                       user->getCurrentLanguageCode(), user->getCountryCode()});
    }
    send(NET_ACT_BEHAVIOR_USER_INFO, "UserBehaviorData登入数据:%s", report, [](const std::string& reply) {
        // The reply handler captures nothing and looks the file object up again, so it does not
        // depend on this collector still existing when the reply comes.
        KestrowFile* stored = KestrowFile::getInstance();
        if (isAccepted(reply) && !stored->isDeviceInfoSendFinished()) stored->setDeviceInfoSendFinish(true);
    });
}

void UserBehaviorData::sendGameOutInfo(bool atStartup) {
    if (!reportsEnabled()) return;
    if (atStartup) {
        // Returning before the mark is set also silences the later calls of this process, until a
        // start-up call gets through.
        if (KestrowFile::getInstance()->getMaxLevel() > kLastReportedLevel) return;
        // Lets the calls with false through from now on. They do not look at the level again, so a
        // player who passes level 10 during the session is still reported.
        startupReported_ = true;
    } else if (!startupReported_) {
        return;
    }
    KestrowUserData* user = KestrowUserData::getInstance();
    const Json report = Json::object{
        {"createTime", user->getCurLoginGameTimeSec()},
        {"uuid", KestrowFile::getInstance()->getRandomUUID()},
        {"packname", KestrowPlatform::getInstance()->getPackageName()},
        {"loginId", user->getLoginGameNum()},
        {"loginInfo", joined({number(startButtonMs_), number(clicksBeforeStart_), number(skipPosition_),
                              number(skipMs_), number(user->getCurPlayGameTimeSec())})},
    };
    send(NET_ACT_BEHAVIOR_GAME_OUT, "UserBehaviorData游戏外数据:%s", report, [](const std::string&) {});
}

void UserBehaviorData::sendPlayLevelInfo() {
    if (!reportsEnabled()) return;
    KestrowUserData* user = KestrowUserData::getInstance();
    const int level = user->getCurLevel();
    // An enter time of -1 means that no level has been entered, so there is no play to report.
    if (level > kLastReportedLevel || user->getCurEnterLevelTimeSec() == -1) return;
    // Read once, so that "playId" and the key of the move records name the same play.
    const int playCount = user->getPlayNumForLevel(level);
    const Json report = Json::object{
        {"createTime", user->getCurEnterLevelTimeSec()},
        {"uuid", KestrowFile::getInstance()->getRandomUUID()},
        {"packname", KestrowPlatform::getInstance()->getPackageName()},
        {"lvId", level},
        {"playId", playCount},
        {"loginId", user->getLoginGameNum()},
        {"lvInfo", getLevelInfoForShootStep(level, playCount) +
                       joined({number(gameState_), number(levelPlaySeconds_), number(levelStars_), number(shots_),
                               number(remainingShots_)})},
    };
    send(NET_ACT_BEHAVIOR_PLAY_LEVEL, "UserBehaviorData游戏内数据:%s", report, [](const std::string&) {});
}

void UserBehaviorData::addLevelInfoForShootStep(int level, int playCount, const std::string& text) {
    // Texts are appended with nothing between them; buildShootStepRecord supplies the comma that
    // parts one move from the next.
    levelRecords_[level + playCount * kLevelKeyStride] += text;
}

std::string UserBehaviorData::getLevelInfoForShootStep(int level, int playCount) {
    // A play without records answers just "@", and the lookup leaves an empty entry for it in the
    // map.
    return levelRecords_[level + playCount * kLevelKeyStride] + "@";
}

// Each time ends with a comma, the last one too; buildShootStepRecord cuts that one off.
void UserBehaviorData::addCurMoveTimeMsecString(int milliseconds) { moveTimes_ += number(milliseconds) + ","; }

void UserBehaviorData::setStartButtonTimeMsec(int milliseconds) {
    // -1 means not set yet: the first time stays and later calls change nothing.
    if (startButtonMs_ == -1) startButtonMs_ = milliseconds;
}

void UserBehaviorData::addClickNumBeforeStartButton() {
    if (startButtonMs_ == -1) ++clicksBeforeStart_;
}

void UserBehaviorData::setSkipStartAnimPosition(int position) {
    // Unlike the start button time, a later skip replaces the earlier position and time.
    skipPosition_ = position;
    skipMs_ = KestrowTool::getInstance()->getIntervalTimeMsecForStart("ClickSkipAnimTime");
}

// Each point is tested against both corners, so after a reset a single touch at (120, 640) makes
// both the minimum and the maximum (120, 640).
void UserBehaviorData::setCurAreaVec2(const engine::Vec2& point) {
    areaMin_.x = std::min(areaMin_.x, point.x);
    areaMin_.y = std::min(areaMin_.y, point.y);
    areaMax_.x = std::max(areaMax_.x, point.x);
    areaMax_.y = std::max(areaMax_.y, point.y);
}

// The corners start inverted, the minimum above the maximum, so that the first touch sets both. A
// move without any touch is recorded as 10000,10000,0,0.
void UserBehaviorData::resetCurAreaVer2() {
    areaMin_ = engine::Vec2(kAreaStart, kAreaStart);
    areaMax_ = engine::Vec2(0.0f, 0.0f);
}

// Move 2 after 850 ms with the move times "120,300," begins ",2,850,120,300@", and nine numbers
// follow: the four area edges and five counters. Nothing is reset here, so the counters must be
// reset separately before the next move.
std::string UserBehaviorData::buildShootStepRecord() const {
    const std::string times = moveTimes_.empty() ? "" : moveTimes_.substr(0, moveTimes_.size() - 1);
    const int moveMs = KestrowTool::getInstance()->getIntervalTimeMsecForStart("CurShootTime");
    // Records of one play are stored back to back, so every move after the first brings its own
    // leading comma.
    std::string record = moveCount_ > 1 ? "," : "";
    record += number(moveCount_) + "," + number(moveMs) + "," + times + "@";
    // The cast drops the fraction: 12.9 is written as 12.
    record += joined({number(static_cast<int>(areaMin_.x)), number(static_cast<int>(areaMin_.y)),
                      number(static_cast<int>(areaMax_.x)), number(static_cast<int>(areaMax_.y)),
                      number(swapClicks_), number(collisions_), number(explosions_), number(drops_),
                      number(chainedMoves_)});
    return record;
}
