#pragma once
// The room resource packs: which rooms' packs are due, their download one at a time through the
// service layer, unpacking with the archive password (deployment setting "house.archivePassword"),
// the installed version stored under the bare room name, the sprite sheets a pack lists, the
// retry of failed rooms every 3 s, and the events that tell the map screen and the download layer.
//
// A room is due when its installed version is empty, differs from its "md5" text, or its folder
// (the writable path followed by the pack's base name) is missing. Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace building {

// The state of a room in the current batch.
enum ZipDownloadState : int32_t {
    ZIP_NONE = 0,
    ZIP_QUEUED = 1,
    ZIP_DOWNLOADING = 2,
    ZIP_FAILED = 3,
    ZIP_INSTALLED = 4,
};

inline constexpr const char* EVENT_UPDATE_DOWNLOAD_PROGRESS = "EVENT_UPDATE_DOWNLOAD_PROGRESS";
inline constexpr const char* EVENT_UPDATE_ZIP_DOWNLOAD_PROGRESS = "EVENT_UPDATE_ZIP_DOWNLOAD_PROGRESS";
inline constexpr const char* EVENT_UPDATE_LAYER_MAP_UI = "EVENT_UPDATE_LAYER_MAP_UI";
inline constexpr const char* EVENT_UPDATE_ROOM_DOWNLOAD_SHADE = "EVENT_UPDATE_ROOM_DOWNLOAD_SHADE";

class CtlMapDownload : public engine::Ref {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kRetryKey = "TRY_CHECK_ZIP_DOWNLOAD_AGAIN";
    static constexpr float kRetryInterval = 3;

    static CtlMapDownload* getInstance();
    static void destroyInstance();

    // With an empty task name the check of every room whose tip task is finished (the callbacks
    // are not used); otherwise the check of that task's room, which calls exactly one of them.
    void checkZipDownload(const std::string& taskName, Callback onBusy, Callback onReady);
    bool isTriggerDownloadZip() const { return !queue_.empty(); }
    bool isAllResInApk() const;
    ZipDownloadState getRoomDownloadState(const std::string& roomName) const;
    // "<position>/<queue length>" of the pack being downloaded.
    std::string getCurDownloadProgress() const;
    float getCurZipDownloadProgress() const { return curZipProgress_; }
    const std::vector<std::string>& getNeedShowOldItemName() const { return needShowOldItemNames_; }
    bool isDownloading() const { return downloading_; }
    const std::vector<std::string>& getQueue() const { return queue_; }

    std::string getLocalMd5(const std::string& roomName) const;
    void saveLocalMd5(const std::string& roomName);
    // The part of the URL after its last "/".
    static std::string getZipName(const std::string& url);
    // Deletes the pack file and its unpacked folder under the writable path.
    void removeZipAndFolder(const std::string& zipName);
    // Registers the sprite sheets the pack's index lists, their pictures loaded asynchronously.
    void loadPlist(const std::string& zipName);
    void updateDownloadState(const std::string& roomName, ZipDownloadState state);
    // "" with an empty queue; else "ZIP_DOWNLOAD_SUCCESS" when a room was installed, otherwise
    // "ZIP_DOWNLOADING". A failed room schedules the retry.
    std::string checkResDownloadState();
    void updateDownloadUI();
    void updateLyDownloadProgress();
    // One report of the downloader about the room's pack ("DOWNLOAD_PROGRESS<percent>",
    // "DOWNLOAD_SCUESS" or "DOWNLOAD_FAIL").
    void onReport(const std::string& roomName, const std::string& zipName, const std::string& report);

private:
    CtlMapDownload() = default;
    ~CtlMapDownload() override;

    bool isDue(const std::string& roomName) const;
    void startBatch();
    void queueRoom(const std::string& roomName, bool listOldItems);
    void downloadRoom(const std::string& roomName);
    void advance();
    void retry();

    std::vector<std::string> queue_;
    std::vector<std::string> needShowOldItemNames_;
    int32_t curIdx_ = 0;
    float curZipProgress_ = 0;
    std::map<std::string, ZipDownloadState> roomStates_;
    bool downloading_ = false;
};

}  // namespace building
