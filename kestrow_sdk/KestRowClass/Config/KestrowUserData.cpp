#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

KestrowUserData* KestrowUserData::getInstance() {
    static KestrowUserData* instance = new (std::nothrow) KestrowUserData();
    return instance;
}

int KestrowUserData::getPlayNumForLevel(int level) { return KestrowFile::getInstance()->getPlayNumForLevel(level); }
int KestrowUserData::getCurEnterLevelTimeSec() {
    return KestrowLevelStatistics::getInstance()->getCurEnterLevelTimeSec();
}
int KestrowUserData::getCurLevel() { return KestrowFile::getInstance()->getCurLevel(); }
void KestrowUserData::setCurLevel(int level) { KestrowFile::getInstance()->setCurLevel(level); }
int KestrowUserData::getLoginGameNum() { return KestrowFile::getInstance()->getLoginGameNum(); }
int KestrowUserData::getFirstLaunchSec() { return KestrowFile::getInstance()->getFirstLaunchSec(); }
int KestrowUserData::getGameTotalTimeSec() { return KestrowFile::getInstance()->getGameTotalTimeSec(); }
int KestrowUserData::getLevelTotalTimeSec() { return KestrowFile::getInstance()->getLevelTotalTimeSec(); }
int KestrowUserData::getMaxLevel() { return KestrowFile::getInstance()->getMaxLevel(); }
int KestrowUserData::getFirstAppVersion() { return KestrowFile::getInstance()->getFirstVersionCode(); }
std::string KestrowUserData::getRandomUUID() { return KestrowFile::getInstance()->getRandomUUID(); }
int KestrowUserData::getAdShowForDay(int day) { return KestrowFile::getInstance()->getAdShowForDay(day); }

std::string KestrowUserData::getDeviceName() { return KestrowPlatform::getInstance()->getDeviceName(); }
std::string KestrowUserData::getDeviceResolution() { return KestrowPlatform::getInstance()->getDeviceResolution(); }
int KestrowUserData::getAndroidAPIVersion() { return KestrowPlatform::getInstance()->getAndroidAPIVersion(); }
std::string KestrowUserData::getAndroidVersion() { return KestrowPlatform::getInstance()->getAndroidVersion(); }
std::string KestrowUserData::getCountryCode() { return KestrowPlatform::getInstance()->getCountryCode(); }
int KestrowUserData::getAppVersion() { return KestrowPlatform::getInstance()->getAppVersion(); }
std::string KestrowUserData::getCurrentLanguageCode() { return KestrowTool::getInstance()->getCurrentLanguageCode(); }
