/*
 * Parses app.txt into a SimpleIni document in the constructor and answers the getters with lookups
 * there, each with its own fallback, so a file without usable text needs no special path. The
 * start version also goes through UserDefault, which outranks the file once a value is kept there.
 * Edits to the file take effect only in a new instance.
 */
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"

#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <cerrno>
#include <cstdlib>
#include <new>

#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"

// The case-insensitive document, one value per key, no multi-line values.
class CSimpleIniHolder {
public:
    CSimpleIniA ini{false, false, false};
};

namespace {

// Changing this text would orphan the stored start version, and existing installs would decide it
// anew.
constexpr const char* kStartVersionKey = "KestrowAppConfig_adSourceFirstSaveVersion_no1";
constexpr float kDefaultBannerRefreshTime = 50.0f;

KestrowAppConfig* instance = nullptr;

}  // namespace

KestrowAppConfig::KestrowAppConfig() : document_(std::make_unique<CSimpleIniHolder>()) {
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(kFileName);
    document_->ini.LoadData(text);
}

// Defined here because unique_ptr needs the complete CSimpleIniHolder to delete it, and the header
// only declares that class.
KestrowAppConfig::~KestrowAppConfig() = default;

KestrowAppConfig* KestrowAppConfig::getInstance() {
    if (instance == nullptr) instance = new (std::nothrow) KestrowAppConfig();
    return instance;
}

void KestrowAppConfig::destroyInstance() {
    delete instance;
    instance = nullptr;
}

bool KestrowAppConfig::isUseAdSdk() const { return document_->ini.GetBoolValue("ad", "isUseAdSdk", true); }

// Tries the member, the settings store, the file and the platform in that order, with -1 meaning
// undecided. With no stored or file value, app version 57 is stored, and after an update to 60 the
// answer is still 57.
int KestrowAppConfig::getAdSourceStartAppVersion() {
    if (adSourceStartAppVersion_ != -1) return adSourceStartAppVersion_;
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    adSourceStartAppVersion_ = settings.getIntegerForKey(kStartVersionKey, -1);
    if (adSourceStartAppVersion_ != -1) return adSourceStartAppVersion_;
    int version = static_cast<int>(document_->ini.GetLongValue("", "adSourceStartAppVersion", -1));
    if (version == -1) version = KestrowPlatform::getInstance()->getAppVersion();
    adSourceStartAppVersion_ = version;
    settings.setIntegerForKey(kStartVersionKey, version);
    settings.flush();
    return version;
}

bool KestrowAppConfig::isRequestGoogleS2S() const {
    return document_->ini.GetBoolValue("gs2s", "isRequestGoogleS2S", false);
}

std::string KestrowAppConfig::getGoogleS2SDeviceToken() {
    if (googleS2SToken_.empty()) googleS2SToken_ = document_->ini.GetValue("gs2s", "googleS2SToken", "");
    return googleS2SToken_;
}

std::string KestrowAppConfig::getGoogleS2SLinkId() {
    if (googleS2SLinkId_.empty()) googleS2SLinkId_ = document_->ini.GetValue("gs2s", "googleS2SLinkId", "");
    return googleS2SLinkId_;
}

int KestrowAppConfig::getEventConfig_InGameTimeIntervalForEvent3_Minute() const {
    return static_cast<int>(document_->ini.GetLongValue("event_config", "kInGameTimeIntervalForEvent3", 20));
}

bool KestrowAppConfig::isSet0_TotalAdWorth3() const {
    return document_->ini.GetBoolValue("event_config", "is_set0_TotalAdWorth3", true);
}

bool KestrowAppConfig::isEventOpen(const std::string& name) const {
    return document_->ini.GetBoolValue("event_config", name.c_str(), false);
}

bool KestrowAppConfig::isTestOpen(const std::string& name) const {
    return document_->ini.GetBoolValue("is_test_open", name.c_str(), false);
}

int KestrowAppConfig::getTestInt(const std::string& name) const {
    return static_cast<int>(document_->ini.GetLongValue("is_test_open", name.c_str(), 0));
}

std::string KestrowAppConfig::getTestString(const std::string& name) const {
    // The default must not be null: GetValue hands it back for an absent key, and a std::string
    // cannot be built from null.
    return document_->ini.GetValue("is_test_open", name.c_str(), "");
}

float KestrowAppConfig::getBannerRefreshTime(const std::string& name) const {
    const char* value = document_->ini.GetValue("banner_refresh_time", name.c_str(), nullptr);
    if (value == nullptr || *value == '\0' || std::string_view(value).size() > 63) return kDefaultBannerRefreshTime;
    char* end = nullptr;
    const double seconds = std::strtod(value, &end);
    // The first test catches text with no number, the second anything left after it: "30.5" gives
    // 30.5, "30s" gives 50.
    if (end == value || *end != '\0') return kDefaultBannerRefreshTime;
    return static_cast<float>(seconds);
}

std::string KestrowAppConfig::getADIDx8x16() const { return document_->ini.GetValue("adidx8x16", "adIDStr", ""); }
