#include "platform/FakeJavaApplication.h"

#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "platform/FakeJavaBackend.h"

namespace platform {

namespace {

constexpr const char* kText = "Ljava/lang/String;";

JavaMethod method(const char* name, const std::string& signature) {
    return {FakeJavaApplication::kClassPath, name, signature};
}

template <typename Map>
json11::Json::object toObject(const Map& values) {
    json11::Json::object out;
    for (const auto& [key, value] : values) out[key] = json11::Json(value);
    return out;
}

// Sets the key's value; whether that changed what the map holds.
template <typename Value>
bool assign(std::map<std::string, Value>& values, const std::string& key, const Value& value) {
    const auto [entry, inserted] = values.try_emplace(key, value);
    if (inserted) return true;
    if (entry->second == value) return false;
    entry->second = value;
    return true;
}

}  // namespace

DeviceFacts DeviceFacts::fromDeploymentSettings() {
    const engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    constexpr int64_t kIntMax = 2147483647;
    DeviceFacts facts;
    facts.packageName = settings.getText("device", "packageName", "");
    facts.appVersion = static_cast<int32_t>(settings.getInteger("device", "appVersion", 0, 0, kIntMax));
    facts.countryCode = settings.getText("device", "countryCode", "");
    facts.deviceCountryCode = settings.getText("device", "deviceCountryCode", "");
    facts.androidVersion = settings.getText("device", "androidVersion", "");
    facts.androidApiVersion = static_cast<int32_t>(settings.getInteger("device", "androidApiVersion", 0, 0, kIntMax));
    facts.deviceName = settings.getText("device", "deviceName", "");
    facts.deviceResolution = settings.getText("device", "deviceResolution", "");
    facts.screenOrientation = settings.getText("device", "screenOrientation", "");
    facts.networkAvailable = settings.getFlag("device", "networkAvailable", false);
    return facts;
}

FakeJavaApplication& FakeJavaApplication::shared() {
    static FakeJavaApplication instance;
    return instance;
}

std::string FakeJavaApplication::filePath() const {
    return engine::FileUtils::getInstance().getWritablePath() + kPreferenceFile;
}

FakeJavaApplication::Preferences& FakeJavaApplication::preferences() {
    const std::string path = filePath();
    if (loaded_ && loadedFrom_ == path) return preferences_;
    preferences_ = Preferences();
    loadedFrom_ = path;
    loaded_ = true;
    saved_ = true;
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(path);
    if (text.empty()) return preferences_;
    std::string error;
    const json11::Json stored = json11::Json::parse(text, error);
    if (!stored.is_object()) {
        engine::Log::format(engine::LogLevel::Warning, "FakeJavaApplication",
                            "the preference file %s does not parse; starting empty", path.c_str());
        return preferences_;
    }
    for (const auto& [key, value] : stored["int"].object_items()) preferences_.ints[key] = value.int_value();
    for (const auto& [key, value] : stored["long"].object_items()) preferences_.longs[key] = value.int_value();
    for (const auto& [key, value] : stored["string"].object_items()) preferences_.strings[key] = value.string_value();
    for (const auto& [key, value] : stored["bool"].object_items()) preferences_.bools[key] = value.bool_value();
    return preferences_;
}

void FakeJavaApplication::save() {
    const Preferences& stored = preferences();
    const json11::Json document(json11::Json::object{
        {"int", toObject(stored.ints)},
        {"long", toObject(stored.longs)},
        {"string", toObject(stored.strings)},
        {"bool", toObject(stored.bools)},
    });
    saved_ = engine::FileUtils::getInstance().writeStringToFile(document.dump(), filePath());
}

// As on Android, a commit that changes no value writes nothing, unless the last write failed.
void FakeJavaApplication::commit(bool changed) {
    if (changed || !saved_) save();
}

void FakeJavaApplication::restart() { loaded_ = false; }

void FakeJavaApplication::erasePreferences() {
    preferences() = Preferences();
    save();
}

bool FakeJavaApplication::hasPreference(const std::string& key) {
    const Preferences& stored = preferences();
    return stored.ints.count(key) || stored.longs.count(key) || stored.strings.count(key) || stored.bools.count(key);
}

int32_t FakeJavaApplication::storedInt(const std::string& key, int32_t defaultValue) {
    const auto& ints = preferences().ints;
    auto found = ints.find(key);
    return found == ints.end() ? defaultValue : found->second;
}

std::string FakeJavaApplication::storedString(const std::string& key) {
    const auto& strings = preferences().strings;
    auto found = strings.find(key);
    return found == strings.end() ? "" : found->second;
}

void FakeJavaApplication::install(FakeJavaBackend& backend, const DeviceFacts& facts) {
    const std::string text = kText;
    auto intStore = [this](auto member) {
        return [this, member](const JavaCall& call) {
            auto& values = preferences().*member;
            auto found = values.find(call.arguments[0].asText());
            return JavaValue(found == values.end() ? call.arguments[1].asInt() : found->second);
        };
    };
    auto intWrite = [this](auto member) {
        return [this, member](const JavaCall& call) {
            commit(assign(preferences().*member, call.arguments[0].asText(), int32_t{call.arguments[1].asInt()}));
            return JavaValue();
        };
    };
    backend.handle(method("getIntForKey", "(" + text + "I)I"), intStore(&Preferences::ints));
    backend.handle(method("setIntForKey", "(" + text + "I)V"), intWrite(&Preferences::ints));
    backend.handle(method("getLongForKey", "(" + text + "I)I"), intStore(&Preferences::longs));
    backend.handle(method("setLongForKey", "(" + text + "I)V"), intWrite(&Preferences::longs));
    backend.handle(method("getLongForKey", "(" + text + ")J"), [this](const JavaCall& call) {
        const auto& longs = preferences().longs;
        auto found = longs.find(call.arguments[0].asText());
        return JavaValue(int64_t{found == longs.end() ? 0 : found->second});
    });
    backend.handle(method("getStringForKey", "(" + text + ")" + text), [this](const JavaCall& call) {
        const auto& strings = preferences().strings;
        auto found = strings.find(call.arguments[0].asText());
        return JavaValue(found == strings.end() ? std::string() : found->second);
    });
    backend.handle(method("setStringForKey", "(" + text + text + ")V"), [this](const JavaCall& call) {
        commit(assign(preferences().strings, call.arguments[0].asText(), call.arguments[1].asText()));
        return JavaValue();
    });
    backend.handle(method("getBoolForKey", "(" + text + ")Z"), [this](const JavaCall& call) {
        const auto& bools = preferences().bools;
        auto found = bools.find(call.arguments[0].asText());
        return JavaValue(found != bools.end() && found->second);
    });
    backend.handle(method("setBoolForKey", "(" + text + "Z)V"), [this](const JavaCall& call) {
        commit(assign(preferences().bools, call.arguments[0].asText(), call.arguments[1].asBool()));
        return JavaValue();
    });

    const std::pair<const char*, std::string> texts[] = {
        {"getCountryCode", facts.countryCode},
        {"getDeviceCountryCode", facts.deviceCountryCode},
        {"getPackageName", facts.packageName},
        {"getAndroidVersion", facts.androidVersion},
        {"getDeviceName", facts.deviceName},
        {"getDeviceResolution", facts.deviceResolution},
        {"getScreenOrientation", facts.screenOrientation},
        {"getLocalSharedDeviceId", facts.localSharedDeviceId},
        {"getUserChannel", ""},
        {"getUserSubChannel", ""},
        {"getSubChannel", ""},
        {"getGoogleS2SAgent", ""},
    };
    for (const auto& [name, value] : texts) backend.answer(method(name, "()" + text), value);
    backend.answer(method("getAppVersion", "()I"), facts.appVersion);
    backend.answer(method("getAndroidAPIVersion", "()I"), facts.androidApiVersion);
    backend.answer(method("getTotalMemory", "()I"), facts.totalMemory);
    backend.answer(method("getLocalTimeZoneHour", "()I"), facts.localTimeZoneHour);
    backend.answer(method("isNetworkAvailable", "()Z"), facts.networkAvailable);
    backend.handle(method("isInstalledApp", "(" + text + ")Z"), [installed = facts.installedApps](const JavaCall& call) {
        return JavaValue(installed.count(call.arguments[0].asText()) > 0);
    });

    // Calls that only ask the Java side to do something: answered, so the back end records them.
    for (const char* name : {"showMarket", "showMarketForKestrow", "showUpdateGameDialog", "forceUpdateGame",
                             "SetGoogleAnalyticsUserID"}) {
        backend.answer(method(name, "(" + text + ")V"));
    }
    for (const char* name :
         {"setCanShowAdXall", "setGameLaunchFinished", "setLoadingFinished", "requestDeviceId", "EventUserDay1Login",
          "EventUserDay0Mins20", "EventUserDay0Mins40", "EventUserDay0Mins60", "EventUserDay1Mins120",
          "EventUserEvery10Mins", "EventUserAdWorthGet0005", "sendEventUserAdWorthTest11111",
          "sendEventUserAdWorthTest22222", "sendEventUserAdWorthTest33333", "sendEventUserAdWorthTest44444",
          "sendEventUserAdWorthTest55555"}) {
        backend.answer(method(name, "()V"));
    }
    backend.answer(method("setLogMode", "(Z)V"));
    backend.answer(method("setMultipleTouchEnabled", "(Z)V"));
    backend.answer(method("setReturnUserGroup", "(I)V"));
    backend.answer(method("SendGoogleAnalyticsEventLog", "(I" + text + ")V"));
    backend.answer(method("EventUserAdWorthEventAllIn1", "(IF)V"));
    backend.answer(method("EventUserAdWorthChanged", "(F)V"));
    backend.answer(method("EventUserAdWorthLogCustomerEvent", "(" + text + text + ")V"));
}

}  // namespace platform
