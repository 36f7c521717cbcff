#pragma once
// One placement of the in-house cross-promotion network, known by its placement id. It asks the
// network for the apps to promote (dropping those installed), keeps that ad list in the
// preference store, downloads and unpacks each ad's creative under the writable path, answers
// which creatives are complete, and reports impressions and clicks.
//
// An ad list entry is a JSON array [productId, adsId, creative]; the creative is the zip's URL
// until the unpacked folder exists, then the bare folder name (told apart by KestrowTool::isPath).
// The folder is named like the zip without its suffix. A zip name that could not name a folder
// of its own (empty, ".", "..", separators, control bytes) makes an entry whose creative is never
// downloaded, unpacked or removed. Engine thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

// One ad's icon: its sprite sheet and layout in the creative folder, and the ad's index in the
// ad list (-1: no entry, both texts empty).
struct IconLayoutPathData {
    std::string iconSheetPath;
    std::string iconLayoutPath;
    int32_t adIndex = -1;
};

class KestrowAd {
public:
    // The full-screen layout every complete creative carries.
    static constexpr const char* kInterstitialLayout = "ZelInterstitialAd";

    KestrowAd();
    // Loads the placement's stored ad list; sends nothing.
    explicit KestrowAd(const std::string& placementId);
    virtual ~KestrowAd();
    KestrowAd(const KestrowAd&) = delete;
    KestrowAd& operator=(const KestrowAd&) = delete;

    // Keeps the device id for the reports and asks for the ad list (one retry after 5 s).
    void requestAdArray(const std::string& deviceId);
    std::string getRequestAdUrl(const std::string& placementId, const std::string& screen,
                                const std::string& deviceId);
    // Starts the downloads of the creatives that are still URLs and have no folder yet.
    void startDownloadTask();

    size_t getAdMaxNum() const { return mAdDataArray.size(); }
    const std::string& getAdPlacementId() const { return mPlacementId; }
    // The device id of the last list request; the reports carry it.
    const std::string& getDeviceId() const { return mDeviceId; }
    // The adsId of entry i, "0" outside the list.
    std::string getAdPlacementIdByMapIndex(int index) const;
    // Every adsId preceded by ","; "0" for an empty list.
    std::string getAdPlacementIdSavedAll() const;
    const std::vector<json11::Json>& getAdDataArray() const { return mAdDataArray; }

    // [dir, sheets, jpgs, mp3s, pngs] of entry i's complete creative, else JSON null. A folder
    // without the full-screen layout is removed.
    json11::Json getAdResData(int index);
    // The icon of entry i; adIndex -1 when it has none. A folder missing any of the icon layout,
    // the icon sheet or the full-screen layout is removed.
    IconLayoutPathData getIconLayoutPath(int index);
    // One icon entry per distinct icon layout, in list order.
    void updateIconLayoutPathArray();
    std::vector<IconLayoutPathData> getIconLayoutPathArray() const { return mIconLayoutPathArray; }

    // The impression report of entry i.
    void showAd(int index);
    // The click reports of entry i, then its store page.
    void clickAd(int index);
    std::string getShowAdUrl(const std::string& placementId, const std::string& deviceId, const std::string& adsId);
    std::string getClickAdUrl(const std::string& placementId, const std::string& deviceId, const std::string& adsId);
    // The click-tracking query; every value percent-encoded.
    std::string getClickAdUrl_s2s(const std::string& productId, const std::string& placementId,
                                  const std::string& deviceId, const std::string& adsId);

    // Called when the full-screen ad of this placement closes; nothing here.
    virtual void closeAd() {}

private:
    void onAdArrayReply(const std::string& text);
    void onCreativeDownloaded(int index, const std::string& text);
    // The list built from the reply's decoded "data"; false when it does not parse.
    bool readPromotedApps(const std::string& data, std::vector<json11::Json>& list, std::string& adsIds);

    // The creative folder of entry i when the entry has a creative whose name can be one.
    std::optional<std::string> creativeFolderOf(int index) const;
    // Entry i's creative becomes its folder name when that folder exists; false when it does not.
    bool adoptExistingFolder(int index, const std::string& folder);
    void setCreative(int index, const std::string& creative);
    void storeAdDataArray();
    json11::Json reportObject(const std::string& placementId, const std::string& deviceId, const std::string& adsId,
                              const char* command);
    // Whether every entry of the downloaded zip lies inside the creative's own folder.
    static bool archiveStaysInFolder(const std::string& zipPath, const std::string& folder);
    static void removeCreativeFolder(const std::string& folder);

    std::string mPlacementId;
    std::string mDeviceId;
    std::vector<json11::Json> mAdDataArray;
    std::vector<IconLayoutPathData> mIconLayoutPathArray;
    // Replies and download completions that arrive after the placement went do nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};
