#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

#include <string_view>

#include "engine/archive/ZipPathGuard.h"
#include "engine/archive/ZipReader.h"
#include "engine/assets/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Net/NetAct.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

constexpr int kSdkVersion = 2;
constexpr const char* kDownloadSuccess = "DOWNLOAD_SCUESS";
constexpr const char* kIconSuffix = "_adIcon";
constexpr const char* kExcludedPng = "zelAdPng";

std::string layoutFileName(const std::string& base) {
    return base + "." + engine::LayoutReader::FILE_EXTENSION;
}

// A name that stands for one folder directly inside the writable directory.
bool isFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::string writablePath() { return engine::FileUtils::getInstance().getWritablePath(); }
std::string folderPath(const std::string& folder) { return writablePath() + folder; }
bool folderExists(const std::string& folder) {
    return engine::FileUtils::getInstance().isDirectoryExist(folderPath(folder));
}
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

int launchDay() { return KestrowTool::getInstance()->getIntervalMinForFirstLaunch() / 1440 + 1; }
int maxLevel() { return KestrowFile::getInstance()->getMaxLevel(); }
std::string language() { return KestrowTool::getInstance()->getCurrentLanguageCode(); }
std::string country() { return KestrowPlatform::getInstance()->getCountryCode(); }

std::string textAt(const json11::Json& entry, size_t position) {
    return entry.is_array() && entry.array_items().size() > position ? entry[position].string_value() : "";
}

}  // namespace

KestrowAd::KestrowAd() = default;

KestrowAd::KestrowAd(const std::string& placementId) : mPlacementId(placementId) {
    std::string error;
    const json11::Json stored = json11::Json::parse(KestrowFile::getInstance()->getAdDataArrayString(placementId), error);
    if (error.empty() && stored.is_array()) mAdDataArray = stored.array_items();
}

KestrowAd::~KestrowAd() = default;

// --- the ad list ---------------------------------------------------------------------------------

void KestrowAd::requestAdArray(const std::string& deviceId) {
    mDeviceId = deviceId;
    const std::string payload =
        getRequestAdUrl(mPlacementId, KestrowPlatform::getInstance()->getScreenOrientation(), deviceId);
    std::weak_ptr<int> alive = lifetime_;
    KestrowNet::getInstance()->sendHttp(
        NET_ACT_KESTROW_AD_LIST, payload,
        [this, alive](const std::string& text) {
            if (alive.lock()) onAdArrayReply(text);
        },
        1, 5.0f);
}

std::string KestrowAd::getRequestAdUrl(const std::string& placementId, const std::string& screen,
                                       const std::string& deviceId) {
    json11::Json::array installed;
    for (const json11::Json& package : KestrowAdController::getInstance()->getInstalledAdArray()) {
        installed.push_back(package);
    }
    const json11::Json request = json11::Json::object{
        {"placementId", placementId}, {"screen", screen},          {"adPList", installed},
        {"country", country()},       {"lan", language()},         {"DeviceID", deviceId},
        {"sdkVersion", kSdkVersion},  {"launchDay", launchDay()}, {"maxLevel", maxLevel()},
    };
    const std::string text = request.dump();
    KestrowTool::AdLog("KestrowAd_requestAdData:%s", text.c_str());
    return KestrowTool::getInstance()->encrypt(text);
}

void KestrowAd::onAdArrayReply(const std::string& text) {
    KestrowTool::AdLog("KestrowAd_requestAdUrlCallback:%s", text.c_str());
    std::string error;
    const json11::Json reply = json11::Json::parse(text, error);
    if (!error.empty()) {
        KestrowTool::AdLog("KestrowAd_发送失败1");
    } else if (!reply["status"].is_number() || reply["status"].number_value() != 1) {
        KestrowTool::AdLog("KestrowAd_发送失败2");
    } else {
        mAdDataArray.clear();
        if (!reply["data"].is_string()) {
            KestrowTool::AdLog("KestrowAd_没有广告");
        } else {
            const std::string data = KestrowTool::getInstance()->decrypt(reply["data"].string_value());
            KestrowTool::AdLog("%s", data.c_str());
            std::vector<json11::Json> list;
            std::string adsIds;
            if (readPromotedApps(data, list, adsIds)) {
                mAdDataArray = std::move(list);
                zelAnalytics::ZelGoogleAnalytics::getInstance()->onGetInternalAdConfig(mPlacementId, adsIds);
            } else {
                KestrowTool::AdLog("KestrowAd_没有广告2");
            }
        }
    }
    storeAdDataArray();
    KestrowTool::AdLog("KestrowAd_mAdDataArray:%s", json11::Json(mAdDataArray).dump().c_str());
    startDownloadTask();
}

bool KestrowAd::readPromotedApps(const std::string& data, std::vector<json11::Json>& list, std::string& adsIds) {
    std::string error;
    const json11::Json apps = json11::Json::parse(data, error);
    if (!error.empty()) return false;
    for (const json11::Json& app : apps.array_items()) {
        const std::string productId = app["productId"].string_value();
        KestrowFile::getInstance()->addAdPackage(productId);
        if (KestrowPlatform::getInstance()->isInstalledApp(productId)) {
            KestrowTool::AdLog("KestrowAd_已安装productId:%s", productId.c_str());
            continue;
        }
        const std::string url = app["Path"].string_value();
        const std::string adsId = app["adsId"].string_value();
        adsIds += "," + adsId;
        const std::string folder = KestrowTool::getFileNameNoSuffix(KestrowTool::getFileNameForPath(url));
        const bool unpacked = isFolderName(folder) && folderExists(folder);
        const json11::Json entry = json11::Json::array{productId, adsId, unpacked ? folder : url};
        // Every ad stands twice in the list, one copy right after the other.
        list.push_back(entry);
        list.push_back(entry);
    }
    return true;
}

std::string KestrowAd::getAdPlacementIdByMapIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mAdDataArray.size()) return "0";
    return textAt(mAdDataArray[index], 1);
}

std::string KestrowAd::getAdPlacementIdSavedAll() const {
    if (mAdDataArray.empty()) return "0";
    std::string ids;
    for (const json11::Json& entry : mAdDataArray) ids += "," + textAt(entry, 1);
    return ids;
}

void KestrowAd::storeAdDataArray() {
    KestrowFile::getInstance()->setAdDataArrayString(mPlacementId, json11::Json(mAdDataArray).dump());
}

void KestrowAd::setCreative(int index, const std::string& creative) {
    json11::Json::array entry = mAdDataArray[index].array_items();
    entry[2] = creative;
    mAdDataArray[index] = entry;
}

// --- creatives -----------------------------------------------------------------------------------

std::optional<std::string> KestrowAd::creativeFolderOf(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mAdDataArray.size()) return std::nullopt;
    const json11::Json& entry = mAdDataArray[index];
    if (!entry.is_array() || entry.array_items().size() < 3 || !entry[2].is_string()) return std::nullopt;
    const std::string& creative = entry[2].string_value();
    if (!KestrowTool::isPath(creative)) {
        if (isFolderName(creative)) return creative;
    } else {
        const std::string zip = KestrowTool::getFileNameForPath(creative);
        const std::string folder = KestrowTool::getFileNameNoSuffix(zip);
        if (isFolderName(zip) && isFolderName(folder)) return folder;
    }
    KestrowTool::AdLog("KestrowAd: creative %s names no folder of its own", creative.c_str());
    return std::nullopt;
}

bool KestrowAd::adoptExistingFolder(int index, const std::string& folder) {
    if (!folderExists(folder)) return false;
    setCreative(index, folder);
    storeAdDataArray();
    return true;
}

void KestrowAd::removeCreativeFolder(const std::string& folder) {
    // Only a folder directly inside the writable directory, never the directory itself.
    if (!isFolderName(folder)) return;
    engine::FileUtils::getInstance().removeDirectory(folderPath(folder));
}

void KestrowAd::startDownloadTask() {
    KestrowTool::AdLog("KestrowAd_startDownloadTask");
    for (size_t i = 0; i < mAdDataArray.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string url = textAt(mAdDataArray[i], 2);
        if (!KestrowTool::isPath(url)) continue;
        const std::optional<std::string> folder = creativeFolderOf(index);
        if (!folder) continue;
        KestrowTool::AdLog("KestrowAd_startDownloadTask_url:%s", url.c_str());
        KestrowTool::AdLog("KestrowAd_writablePath:%s", writablePath().c_str());
        if (adoptExistingFolder(index, *folder)) continue;
        std::weak_ptr<int> alive = lifetime_;
        KestrowNet::getInstance()->downloadFile(
            url, writablePath() + KestrowTool::getFileNameForPath(url),
            [this, alive, index](const std::string& text) {
                if (alive.lock()) onCreativeDownloaded(index, text);
            },
            "");
    }
}

void KestrowAd::onCreativeDownloaded(int index, const std::string& text) {
    KestrowTool::AdLog("KestrowAd_startDownloadTask_responseStr:%s", text.c_str());
    if (text != kDownloadSuccess) return;
    const std::string url = textAt(index >= 0 && static_cast<size_t>(index) < mAdDataArray.size()
                                       ? mAdDataArray[index]
                                       : json11::Json(),
                                   2);
    if (!KestrowTool::isPath(url)) return;
    const std::optional<std::string> folder = creativeFolderOf(index);
    if (!folder || adoptExistingFolder(index, *folder)) return;

    const std::string zip = KestrowTool::getFileNameForPath(url);
    if (!archiveStaysInFolder(writablePath() + zip, *folder)) {
        KestrowTool::AdLog("KestrowAd: refused creative %s: an entry lies outside %s/", zip.c_str(), folder->c_str());
        engine::FileUtils::getInstance().removeFile(writablePath() + zip);
        return;
    }
    if (!KestrowTool::getInstance()->loadZIP(zip, "")) {
        removeCreativeFolder(*folder);
        return;
    }
    setCreative(index, *folder);
    storeAdDataArray();
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onDownloadInternalAd(mPlacementId, textAt(mAdDataArray[index], 1));
}

bool KestrowAd::archiveStaysInFolder(const std::string& zipPath, const std::string& folder) {
    using namespace engine::archive;
    ZipReader zip;
    ZipGlobalInfo global;
    if (zip.open(zipPath) != ZIP_RESULT_OK || zip.getGlobalInfo(global) != ZIP_RESULT_OK) return false;
    const std::string top = folder + "/";
    for (uint64_t i = 0; i < global.entryCount; ++i) {
        if (i > 0 && zip.goToNextEntry() != ZIP_RESULT_OK) return false;
        ZipEntryInfo info;
        char name[1024];
        size_t length = 0;
        if (zip.getCurrentEntryInfo(info) != ZIP_RESULT_OK ||
            zip.getCurrentEntryName(name, sizeof name, length) != ZIP_RESULT_OK) {
            return false;
        }
        const std::string_view entry(name, length);
        if (ZipPathGuard::checkEntryName(entry, info.isLink) != EntryNameVerdict::Accepted) return false;
        if (entry.substr(0, top.size()) != top) return false;
    }
    return true;
}

json11::Json KestrowAd::getAdResData(int index) {
    const std::optional<std::string> folder = creativeFolderOf(index);
    if (!folder) return json11::Json();
    if (KestrowTool::isPath(textAt(mAdDataArray[index], 2)) && !adoptExistingFolder(index, *folder)) {
        return json11::Json();
    }
    const std::string dir = folderPath(*folder);
    json11::Json::array sheets, jpgs, sounds, pngs;
    bool valid = false;
    for (const std::string& name : KestrowTool::getFilePathVector(dir)) {
        if (contains(name, kIconSuffix)) continue;
        const std::string suffix = KestrowTool::getSuffix(name);
        if (suffix == "plist") {
            sheets.push_back(name);
        } else if (suffix == "jpg") {
            jpgs.push_back(name);
        } else if (suffix == "mp3") {
            sounds.push_back(name);
        } else if (name == layoutFileName(kInterstitialLayout)) {
            valid = true;
        } else if (suffix == "png" && !contains(name, kExcludedPng)) {
            pngs.push_back(name);
        }
    }
    if (!valid) {
        removeCreativeFolder(*folder);
        return json11::Json();
    }
    const json11::Json record = json11::Json::array{dir, sheets, jpgs, sounds, pngs};
    KestrowTool::AdLog("KestrowAd_jsonArray:%s", record.dump().c_str());
    return record;
}

IconLayoutPathData KestrowAd::getIconLayoutPath(int index) {
    const std::optional<std::string> folder = creativeFolderOf(index);
    if (!folder) return {};
    if (KestrowTool::isPath(textAt(mAdDataArray[index], 2)) && !adoptExistingFolder(index, *folder)) return {};
    const std::string dir = folderPath(*folder);
    const std::string layout = dir + "/" + layoutFileName(*folder + kIconSuffix);
    const std::string sheet = dir + "/" + *folder + kIconSuffix + ".plist";
    const std::string full = dir + "/" + layoutFileName(kInterstitialLayout);
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(layout) || !files.isFileExist(sheet) || !files.isFileExist(full)) {
        removeCreativeFolder(*folder);
        return {};
    }
    return {sheet, layout, index};
}

void KestrowAd::updateIconLayoutPathArray() {
    mIconLayoutPathArray.clear();
    for (size_t i = 0; i < mAdDataArray.size(); ++i) {
        IconLayoutPathData icon = getIconLayoutPath(static_cast<int>(i));
        if (icon.adIndex == -1) continue;
        bool known = false;
        for (const IconLayoutPathData& kept : mIconLayoutPathArray) known = known || kept.iconLayoutPath == icon.iconLayoutPath;
        if (!known) mIconLayoutPathArray.push_back(std::move(icon));
    }
}

// --- reports -------------------------------------------------------------------------------------

json11::Json KestrowAd::reportObject(const std::string& placementId, const std::string& deviceId,
                                     const std::string& adsId, const char* command) {
    return json11::Json::object{
        {"placementId", placementId}, {"country", country()},     {"lan", language()},
        {"DeviceID", deviceId},       {"cmd", command},           {"adsId", adsId},
        {"launchDay", launchDay()},   {"maxLevel", maxLevel()},
    };
}

std::string KestrowAd::getShowAdUrl(const std::string& placementId, const std::string& deviceId,
                                    const std::string& adsId) {
    const std::string text = reportObject(placementId, deviceId, adsId, "Impressions").dump();
    KestrowTool::AdLog("KestrowAdUrl_ShowAdUrl:%s", text.c_str());
    return KestrowTool::getInstance()->encrypt(text);
}

std::string KestrowAd::getClickAdUrl(const std::string& placementId, const std::string& deviceId,
                                     const std::string& adsId) {
    const std::string text = reportObject(placementId, deviceId, adsId, "Click").dump();
    KestrowTool::AdLog("KestrowAdUrl_ClickAdUrl:%s", text.c_str());
    return KestrowTool::getInstance()->encrypt(text);
}

std::string KestrowAd::getClickAdUrl_s2s(const std::string& productId, const std::string& placementId,
                                         const std::string& deviceId, const std::string& adsId) {
    auto encoded = [](const std::string& value) { return UrlEncodeHelper::url_encode(value); };
    const std::string query = "dd=" + encoded(KestrowTool::getInstance()->encrypt(deviceId)) +
                              "&placementId=" + encoded(placementId) + "&adsId=" + encoded(adsId) +
                              "&pn=" + encoded(productId) + "&lan=" + encoded(language()) +
                              "&country=" + encoded(country()) + "&launchDay=" + std::to_string(launchDay()) +
                              "&maxLevel=" + std::to_string(maxLevel());
    KestrowTool::AdLog("KestrowAdUrl_ClickAdUrl_s2s:%s", query.c_str());
    return query;
}

void KestrowAd::showAd(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAdDataArray.size()) return;
    const json11::Json& entry = mAdDataArray[index];
    if (!entry.is_array() || entry.array_items().size() < 2) return;
    KestrowNet::getInstance()->sendHttp(NET_ACT_KESTROW_AD_IMPRESSION,
                                        getShowAdUrl(mPlacementId, mDeviceId, textAt(entry, 1)), nullptr, 3, 5.0f);
}

void KestrowAd::clickAd(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mAdDataArray.size()) return;
    const json11::Json entry = mAdDataArray[index];
    if (!entry.is_array() || entry.array_items().size() < 2) return;
    const std::string productId = textAt(entry, 0);
    const std::string adsId = textAt(entry, 1);
    KestrowNet* net = KestrowNet::getInstance();
    net->sendHttp(NET_ACT_KESTROW_AD_CLICK, getClickAdUrl(mPlacementId, mDeviceId, adsId), nullptr, 3, 5.0f);
    net->sendHttp(NET_ACT_KESTROW_AD_TRACKING, getClickAdUrl_s2s(productId, mPlacementId, mDeviceId, adsId),
                  nullptr, 3, 5.0f);
    KestrowPlatform::getInstance()->showMarketForKestrow(productId);
}
