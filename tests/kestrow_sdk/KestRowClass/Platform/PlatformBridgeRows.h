#pragma once
// Every bridge operation of KestrowPlatform as one row (support/JavaBridgeRow.h).
#include <string>
#include <vector>

#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "platform/JavaValue.h"
#include "support/JavaBridgeRow.h"

namespace platformrows {

using platform::JavaValue;
using Kind = JavaValue::Kind;

using BridgeRow = javabridge::JavaBridgeRow<KestrowPlatform>;

// The answer a Java side gives for a result kind in these tests.
inline JavaValue answerFor(Kind kind) {
    switch (kind) {
        case Kind::Text: return JavaValue("1\xC3\xA9\xF0\x9F\x98\x80");  // "1é😀"
        case Kind::Int: return JavaValue(int32_t{4321});
        case Kind::Bool: return JavaValue(true);
        case Kind::Long: return JavaValue(int64_t{9007199254740993});
        default: return JavaValue();
    }
}

inline std::vector<BridgeRow> bridgeRows() {
    const std::string sample = "1\xC3\xA9\xF0\x9F\x98\x80";
    auto text = [](std::string (KestrowPlatform::*get)()) {
        return [get](KestrowPlatform& p) { return JavaValue((p.*get)()); };
    };
    auto number = [](int (KestrowPlatform::*get)()) {
        return [get](KestrowPlatform& p) { return JavaValue(int32_t{(p.*get)()}); };
    };
    auto action = [](void (KestrowPlatform::*act)()) {
        return [act](KestrowPlatform& p) {
            (p.*act)();
            return JavaValue();
        };
    };
    auto onText = [sample](void (KestrowPlatform::*act)(const std::string&)) {
        return [act, sample](KestrowPlatform& p) {
            (p.*act)(sample);
            return JavaValue();
        };
    };
    constexpr const char* kTextResult = "()Ljava/lang/String;";
    constexpr const char* kTextArgument = "(Ljava/lang/String;)V";
    return {
        {"getIntForKey", [](KestrowPlatform& p) { return JavaValue(int32_t{p.getIntForKey("k", -3)}); }, "getIntForKey",
         "(Ljava/lang/String;I)I", {"k", -3}, Kind::Int},
        {"setIntForKey", [](KestrowPlatform& p) { p.setIntForKey("k", 7); return JavaValue(); }, "setIntForKey",
         "(Ljava/lang/String;I)V", {"k", 7}, Kind::Void},
        {"getStringForKey", [](KestrowPlatform& p) { return JavaValue(p.getStringForKey("k")); }, "getStringForKey",
         "(Ljava/lang/String;)Ljava/lang/String;", {"k"}, Kind::Text},
        {"setStringForKey", [sample](KestrowPlatform& p) { p.setStringForKey("k", sample); return JavaValue(); },
         "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", {"k", sample}, Kind::Void},
        {"getBoolForKey", [](KestrowPlatform& p) { return JavaValue(p.getBoolForKey("k")); }, "getBoolForKey",
         "(Ljava/lang/String;)Z", {"k"}, Kind::Bool},
        {"setBoolForKey", [](KestrowPlatform& p) { p.setBoolForKey("k", true); return JavaValue(); }, "setBoolForKey",
         "(Ljava/lang/String;Z)V", {"k", true}, Kind::Void},
        {"getLongForKey", [](KestrowPlatform& p) { return JavaValue(int32_t{p.getLongForKey("day", 9)}); },
         "getLongForKey", "(Ljava/lang/String;I)I", {"day", 9}, Kind::Int},
        {"setLongForKey", [](KestrowPlatform& p) { p.setLongForKey("day", 20000); return JavaValue(); },
         "setLongForKey", "(Ljava/lang/String;I)V", {"day", 20000}, Kind::Void},
        {"getLongForKey64", [](KestrowPlatform& p) { return JavaValue(int64_t{p.getLongForKey("big")}); },
         "getLongForKey", "(Ljava/lang/String;)J", {"big"}, Kind::Long},
        {"getCountryCode", text(&KestrowPlatform::getCountryCode), "getCountryCode", kTextResult, {}, Kind::Text},
        {"getDeviceCountryCode", text(&KestrowPlatform::getDeviceCountryCode), "getDeviceCountryCode", kTextResult, {},
         Kind::Text},
        {"getPackageName", text(&KestrowPlatform::getPackageName), "getPackageName", kTextResult, {}, Kind::Text},
        {"getAppVersion", number(&KestrowPlatform::getAppVersion), "getAppVersion", "()I", {}, Kind::Int},
        {"getAndroidVersion", text(&KestrowPlatform::getAndroidVersion), "getAndroidVersion", kTextResult, {},
         Kind::Text},
        {"getAndroidAPIVersion", number(&KestrowPlatform::getAndroidAPIVersion), "getAndroidAPIVersion", "()I", {},
         Kind::Int},
        {"getDeviceName", text(&KestrowPlatform::getDeviceName), "getDeviceName", kTextResult, {}, Kind::Text},
        {"getDeviceResolution", text(&KestrowPlatform::getDeviceResolution), "getDeviceResolution", kTextResult, {},
         Kind::Text},
        {"getScreenOrientation", text(&KestrowPlatform::getScreenOrientation), "getScreenOrientation", kTextResult, {},
         Kind::Text},
        {"getLocalSharedDeviceId", text(&KestrowPlatform::getLocalSharedDeviceId), "getLocalSharedDeviceId",
         kTextResult, {}, Kind::Text},
        {"isNetworkAvailable", [](KestrowPlatform& p) { return JavaValue(p.isNetworkAvailable()); },
         "isNetworkAvailable", "()Z", {}, Kind::Bool},
        {"getTotalMemory", number(&KestrowPlatform::getTotalMemory), "getTotalMemory", "()I", {}, Kind::Int},
        {"getLocalTimeZoneHour", number(&KestrowPlatform::getLocalTimeZoneHour), "getLocalTimeZoneHour", "()I", {},
         Kind::Int},
        {"isInstalledApp", [](KestrowPlatform& p) { return JavaValue(p.isInstalledApp("com.x")); }, "isInstalledApp",
         "(Ljava/lang/String;)Z", {"com.x"}, Kind::Bool},
        {"getUserChannel", text(&KestrowPlatform::getUserChannel), "getUserChannel", kTextResult, {}, Kind::Text},
        {"getUserSubChannel", text(&KestrowPlatform::getUserSubChannel), "getUserSubChannel", kTextResult, {},
         Kind::Text},
        {"getSubChannel", text(&KestrowPlatform::getSubChannel), "getSubChannel", kTextResult, {}, Kind::Text},
        {"getGoogleS2SAgent", text(&KestrowPlatform::getGoogleS2SAgent), "getGoogleS2SAgent", kTextResult, {},
         Kind::Text},
        {"showMarket", onText(&KestrowPlatform::showMarket), "showMarket", kTextArgument, {sample}, Kind::Void},
        {"showMarketForKestrow", onText(&KestrowPlatform::showMarketForKestrow), "showMarketForKestrow",
         kTextArgument, {sample}, Kind::Void},
        {"showUpdateGameDialog", onText(&KestrowPlatform::showUpdateGameDialog), "showUpdateGameDialog",
         kTextArgument, {sample}, Kind::Void},
        {"forceUpdateGame", onText(&KestrowPlatform::forceUpdateGame), "forceUpdateGame", kTextArgument, {sample},
         Kind::Void},
        {"setCanShowAdXall", action(&KestrowPlatform::setCanShowAdXall), "setCanShowAdXall", "()V", {}, Kind::Void},
        {"setGameLaunchFinished", action(&KestrowPlatform::setGameLaunchFinished), "setGameLaunchFinished", "()V", {},
         Kind::Void},
        {"setLoadingFinished", action(&KestrowPlatform::setLoadingFinished), "setLoadingFinished", "()V", {},
         Kind::Void},
        {"requestDeviceId", action(&KestrowPlatform::requestDeviceId), "requestDeviceId", "()V", {}, Kind::Void},
        {"setLogMode", [](KestrowPlatform& p) { p.setLogMode(true); return JavaValue(); }, "setLogMode", "(Z)V",
         {true}, Kind::Void},
        {"setMultipleTouchEnabled", [](KestrowPlatform& p) { p.setMultipleTouchEnabled(false); return JavaValue(); },
         "setMultipleTouchEnabled", "(Z)V", {false}, Kind::Void},
        {"setReturnUserGroup", [](KestrowPlatform& p) { p.setReturnUserGroup(6); return JavaValue(); },
         "setReturnUserGroup", "(I)V", {6}, Kind::Void},
        {"SetGoogleAnalyticsUserID", onText(&KestrowPlatform::SetGoogleAnalyticsUserID), "SetGoogleAnalyticsUserID",
         kTextArgument, {sample}, Kind::Void},
        {"SendGoogleAnalyticsEventLog",
         [sample](KestrowPlatform& p) { p.SendGoogleAnalyticsEventLog(12, "{\"k\": \"" + sample + "\"}"); return JavaValue(); },
         "SendGoogleAnalyticsEventLog", "(ILjava/lang/String;)V", {12, "{\"k\": \"" + sample + "\"}"}, Kind::Void},
        {"UserAdWorthEventAllIn1", [](KestrowPlatform& p) { p.UserAdWorthEventAllIn1(3, 0.25f); return JavaValue(); },
         "EventUserAdWorthEventAllIn1", "(IF)V", {3, 0.25f}, Kind::Void},
        {"UserAdWorthChanged", [](KestrowPlatform& p) { p.UserAdWorthChanged(1.5f); return JavaValue(); },
         "EventUserAdWorthChanged", "(F)V", {1.5f}, Kind::Void},
        {"UserAdWorthLogCustomerEvent",
         [](KestrowPlatform& p) { p.UserAdWorthLogCustomerEvent("name", "value"); return JavaValue(); },
         "EventUserAdWorthLogCustomerEvent", "(Ljava/lang/String;Ljava/lang/String;)V", {"name", "value"},
         Kind::Void},
        {"UserDay1Login", action(&KestrowPlatform::UserDay1Login), "EventUserDay1Login", "()V", {}, Kind::Void},
        {"UserDay0Mins20", action(&KestrowPlatform::UserDay0Mins20), "EventUserDay0Mins20", "()V", {}, Kind::Void},
        {"UserDay0Mins40", action(&KestrowPlatform::UserDay0Mins40), "EventUserDay0Mins40", "()V", {}, Kind::Void},
        {"UserDay0Mins60", action(&KestrowPlatform::UserDay0Mins60), "EventUserDay0Mins60", "()V", {}, Kind::Void},
        {"UserDay1Mins120", action(&KestrowPlatform::UserDay1Mins120), "EventUserDay1Mins120", "()V", {}, Kind::Void},
        {"UserEvery10Mins", action(&KestrowPlatform::UserEvery10Mins), "EventUserEvery10Mins", "()V", {}, Kind::Void},
        {"UserAdWorthGet0005", action(&KestrowPlatform::UserAdWorthGet0005), "EventUserAdWorthGet0005", "()V", {},
         Kind::Void},
        {"UserAdWorthTest11111", action(&KestrowPlatform::UserAdWorthTest11111), "sendEventUserAdWorthTest11111",
         "()V", {}, Kind::Void},
        {"UserAdWorthTest22222", action(&KestrowPlatform::UserAdWorthTest22222), "sendEventUserAdWorthTest22222",
         "()V", {}, Kind::Void},
        {"UserAdWorthTest33333", action(&KestrowPlatform::UserAdWorthTest33333), "sendEventUserAdWorthTest33333",
         "()V", {}, Kind::Void},
        {"UserAdWorthTest44444", action(&KestrowPlatform::UserAdWorthTest44444), "sendEventUserAdWorthTest44444",
         "()V", {}, Kind::Void},
        {"UserAdWorthTest55555", action(&KestrowPlatform::UserAdWorthTest55555), "sendEventUserAdWorthTest55555",
         "()V", {}, Kind::Void},
    };
}

}  // namespace platformrows
