#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "platform/JniHelper.h"

namespace {

using platform::JniHelper;

constexpr const char* kPath = KestrowPlatform::kClassPath;

template <typename... Args>
void callVoid(const char* method, const char* signature, const Args&... args) {
    JniHelper::callStaticVoidMethod(kPath, method, signature, args...);
}

std::string callText(const char* method) {
    return JniHelper::callStaticStringMethod(kPath, method, "()Ljava/lang/String;");
}

int callInt(const char* method) { return JniHelper::callStaticIntMethod(kPath, method, "()I"); }

}  // namespace

KestrowPlatform* KestrowPlatform::getInstance() {
    static KestrowPlatform* instance = new (std::nothrow) KestrowPlatform();
    return instance;
}

// --- preferences ----------------------------------------------------------------------------------

int KestrowPlatform::getIntForKey(const std::string& key, int defaultValue) {
    return JniHelper::callStaticIntMethod(kPath, "getIntForKey", "(Ljava/lang/String;I)I", key, defaultValue);
}

void KestrowPlatform::setIntForKey(const std::string& key, int value) {
    callVoid("setIntForKey", "(Ljava/lang/String;I)V", key, value);
}

std::string KestrowPlatform::getStringForKey(const std::string& key) {
    return JniHelper::callStaticStringMethod(kPath, "getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", key);
}

void KestrowPlatform::setStringForKey(const std::string& key, const std::string& value) {
    callVoid("setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

bool KestrowPlatform::getBoolForKey(const std::string& key) {
    return JniHelper::callStaticBooleanMethod(kPath, "getBoolForKey", "(Ljava/lang/String;)Z", key);
}

void KestrowPlatform::setBoolForKey(const std::string& key, bool value) {
    callVoid("setBoolForKey", "(Ljava/lang/String;Z)V", key, value);
}

int KestrowPlatform::getLongForKey(const std::string& key, int defaultValue) {
    return JniHelper::callStaticIntMethod(kPath, "getLongForKey", "(Ljava/lang/String;I)I", key, defaultValue);
}

void KestrowPlatform::setLongForKey(const std::string& key, int value) {
    callVoid("setLongForKey", "(Ljava/lang/String;I)V", key, value);
}

int64_t KestrowPlatform::getLongForKey(const std::string& key) {
    return JniHelper::callStaticLongMethod(kPath, "getLongForKey", "(Ljava/lang/String;)J", key);
}

// --- device and application facts -------------------------------------------------------------------

std::string KestrowPlatform::getCountryCode() { return callText("getCountryCode"); }
std::string KestrowPlatform::getDeviceCountryCode() { return callText("getDeviceCountryCode"); }
std::string KestrowPlatform::getPackageName() { return callText("getPackageName"); }
int KestrowPlatform::getAppVersion() { return callInt("getAppVersion"); }
std::string KestrowPlatform::getAndroidVersion() { return callText("getAndroidVersion"); }
int KestrowPlatform::getAndroidAPIVersion() { return callInt("getAndroidAPIVersion"); }
std::string KestrowPlatform::getDeviceName() { return callText("getDeviceName"); }
std::string KestrowPlatform::getDeviceResolution() { return callText("getDeviceResolution"); }
std::string KestrowPlatform::getScreenOrientation() { return callText("getScreenOrientation"); }
std::string KestrowPlatform::getLocalSharedDeviceId() { return callText("getLocalSharedDeviceId"); }
bool KestrowPlatform::isNetworkAvailable() { return JniHelper::callStaticBooleanMethod(kPath, "isNetworkAvailable", "()Z"); }
int KestrowPlatform::getTotalMemory() { return callInt("getTotalMemory"); }
int KestrowPlatform::getLocalTimeZoneHour() { return callInt("getLocalTimeZoneHour"); }

bool KestrowPlatform::isInstalledApp(const std::string& packageName) {
    return JniHelper::callStaticBooleanMethod(kPath, "isInstalledApp", "(Ljava/lang/String;)Z", packageName);
}

std::string KestrowPlatform::getUserChannel() { return callText("getUserChannel"); }
std::string KestrowPlatform::getUserSubChannel() { return callText("getUserSubChannel"); }
std::string KestrowPlatform::getSubChannel() { return callText("getSubChannel"); }
std::string KestrowPlatform::getGoogleS2SAgent() { return callText("getGoogleS2SAgent"); }

// --- store pages, dialogs and application state -----------------------------------------------------

void KestrowPlatform::showMarket(const std::string& packageName) {
    callVoid("showMarket", "(Ljava/lang/String;)V", packageName);
}
void KestrowPlatform::showMarketForKestrow(const std::string& packageName) {
    callVoid("showMarketForKestrow", "(Ljava/lang/String;)V", packageName);
}
void KestrowPlatform::showUpdateGameDialog(const std::string& packageName) {
    callVoid("showUpdateGameDialog", "(Ljava/lang/String;)V", packageName);
}
void KestrowPlatform::forceUpdateGame(const std::string& packageName) {
    callVoid("forceUpdateGame", "(Ljava/lang/String;)V", packageName);
}
void KestrowPlatform::setCanShowAdXall() { callVoid("setCanShowAdXall", "()V"); }
void KestrowPlatform::setGameLaunchFinished() { callVoid("setGameLaunchFinished", "()V"); }
void KestrowPlatform::setLoadingFinished() { callVoid("setLoadingFinished", "()V"); }
void KestrowPlatform::requestDeviceId() { callVoid("requestDeviceId", "()V"); }
void KestrowPlatform::setLogMode(bool on) { callVoid("setLogMode", "(Z)V", on); }
void KestrowPlatform::setMultipleTouchEnabled(bool enabled) { callVoid("setMultipleTouchEnabled", "(Z)V", enabled); }
void KestrowPlatform::setReturnUserGroup(int group) { callVoid("setReturnUserGroup", "(I)V", group); }

// --- analytics and milestone events -----------------------------------------------------------------

void KestrowPlatform::SetGoogleAnalyticsUserID(const std::string& userId) {
    callVoid("SetGoogleAnalyticsUserID", "(Ljava/lang/String;)V", userId);
}
void KestrowPlatform::SendGoogleAnalyticsEventLog(int typeId, const std::string& json) {
    callVoid("SendGoogleAnalyticsEventLog", "(ILjava/lang/String;)V", typeId, json);
}
void KestrowPlatform::UserAdWorthEventAllIn1(int eventIndex, float value) {
    callVoid("EventUserAdWorthEventAllIn1", "(IF)V", eventIndex, value);
}
void KestrowPlatform::UserAdWorthChanged(float value) { callVoid("EventUserAdWorthChanged", "(F)V", value); }
void KestrowPlatform::UserAdWorthLogCustomerEvent(const std::string& name, const std::string& value) {
    callVoid("EventUserAdWorthLogCustomerEvent", "(Ljava/lang/String;Ljava/lang/String;)V", name, value);
}
void KestrowPlatform::UserDay1Login() { callVoid("EventUserDay1Login", "()V"); }
void KestrowPlatform::UserDay0Mins20() { callVoid("EventUserDay0Mins20", "()V"); }
void KestrowPlatform::UserDay0Mins40() { callVoid("EventUserDay0Mins40", "()V"); }
void KestrowPlatform::UserDay0Mins60() { callVoid("EventUserDay0Mins60", "()V"); }
void KestrowPlatform::UserDay1Mins120() { callVoid("EventUserDay1Mins120", "()V"); }
void KestrowPlatform::UserEvery10Mins() { callVoid("EventUserEvery10Mins", "()V"); }
void KestrowPlatform::UserAdWorthGet0005() { callVoid("EventUserAdWorthGet0005", "()V"); }
void KestrowPlatform::UserAdWorthTest11111() { callVoid("sendEventUserAdWorthTest11111", "()V"); }
void KestrowPlatform::UserAdWorthTest22222() { callVoid("sendEventUserAdWorthTest22222", "()V"); }
void KestrowPlatform::UserAdWorthTest33333() { callVoid("sendEventUserAdWorthTest33333", "()V"); }
void KestrowPlatform::UserAdWorthTest44444() { callVoid("sendEventUserAdWorthTest44444", "()V"); }
void KestrowPlatform::UserAdWorthTest55555() { callVoid("sendEventUserAdWorthTest55555", "()V"); }

// --- the other platform's members -----------------------------------------------------------------

int KestrowPlatform::getIOSDateForKey(const std::string&) { return 0; }
std::string KestrowPlatform::iosURLEncode(const std::string& text) { return text; }
std::string KestrowPlatform::getIOSOpenUUID() { return ""; }
std::string KestrowPlatform::getIOSBundleId() { return getPackageName(); }
void KestrowPlatform::logPurchaseEvent() {}
void KestrowPlatform::logInitiateCheckoutEvent() {}
void KestrowPlatform::logStartTrialEvent() {}
void KestrowPlatform::logSubscribeEvent() {}
void KestrowPlatform::logAchieveLevelEvent() {}
void KestrowPlatform::logRewardAdClickEvent() {}
void KestrowPlatform::logRewardAdImpressionEvent() {}
void KestrowPlatform::logCustomuzeEvent() {}

// --- return users -----------------------------------------------------------------------------------

void KestrowPlatform::setReturnLevelType(int levelType) { KestrowRetained::getInstance()->setLevelType(levelType); }

void KestrowPlatform::setReturnIntSpareListForIndex(int index, int value) {
    KestrowRetained::getInstance()->setIntSpare(index, value);
}

void KestrowPlatform::handSendReturnRequest() {
    KestrowRetained::getInstance()->resetSendDay();
    KestrowRetained::getInstance()->handSendRequest();
}

void KestrowPlatform::resetReturnSendDay() { KestrowRetained::getInstance()->resetSendDay(); }
