/*
 * Brings room packs onto the device one at a time. checkZipDownload collects the due rooms in
 * queue_, downloadRoom starts the pack at curIdx_, onReport turns each report into a room state,
 * and advance moves on or ends the batch. downloading_ guards the queue: no new batch may start
 * while it is set, because startBatch would reset the position that advance relies on. The version
 * text is stored only after a successful unpack. Screens learn of changes through the custom
 * events of the two update methods.
 */
#include "Building-Class/Map/BICtlMapDownload.h"

#include <algorithm>
#include <cstdlib>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIMapInfoReader.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace building {
namespace {

constexpr const char* kTag = "building";
constexpr const char* kProgressPrefix = "DOWNLOAD_PROGRESS";
// Shown in place of a reported percentage outside 0 to 100.
constexpr float kBadProgress = 0.00001f;

CtlMapDownload* instance_ = nullptr;

engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

void dispatch(const char* event, void* userData = nullptr) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, userData);
}

// The pack's file name without its last "." part; "" when that is no plain file name.
std::string packFolderName(const std::string& zipName) {
    // CtlMapParse::readZipMd5 derives its search paths with the same function, so both classes
    // mean the same folder.
    return MapInfoReader::packBaseName(zipName);
}

// An index entry names a picture of the pack: nothing absolute and no ".." segment.
bool insidePack(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    // Walks the name one "/" segment at a time. "ui/../a" is refused at its second segment, while
    // "ui/..a" passes, since the whole segment must equal "..". The last segment ends at size(),
    // which puts start past the end and stops the loop.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

CtlMapDownload* CtlMapDownload::getInstance() {
    if (instance_ == nullptr) instance_ = new CtlMapDownload();
    return instance_;
}

void CtlMapDownload::destroyInstance() {
    if (instance_ == nullptr) return;
    // The scheduled lambda holds a bare pointer to the instance, so the timer has to go before the
    // release.
    engine::Director::getInstance()->getScheduler()->unschedule(kRetryKey, instance_);
    instance_->release();
    instance_ = nullptr;
}

CtlMapDownload::~CtlMapDownload() = default;

bool CtlMapDownload::isAllResInApk() const {
    const auto rooms = CtlMapParse::getInstance()->getMapRoomTask();
    // True for an empty queue; a queued room without a task record makes it false.
    return std::all_of(queue_.begin(), queue_.end(), [&](const std::string& room) {
        const auto it = rooms.find(room);
        return it != rooms.end() && it->second->inApk != 0;
    });
}

ZipDownloadState CtlMapDownload::getRoomDownloadState(const std::string& roomName) const {
    const auto it = roomStates_.find(roomName);
    return it == roomStates_.end() ? ZIP_NONE : it->second;
}

std::string CtlMapDownload::getCurDownloadProgress() const {
    // curIdx_ counts from 0: index 1 in a queue of 3 gives "2/3".
    return std::to_string(curIdx_ + 1) + "/" + std::to_string(queue_.size());
}

std::string CtlMapDownload::getLocalMd5(const std::string& roomName) const {
    return engine::UserDefault::getInstance().getStringForKey(roomName, "");
}

void CtlMapDownload::saveLocalMd5(const std::string& roomName) {
    const s_map_md5_cfg* cfg = CtlMapParse::getInstance()->getMapMd5Cfg(roomName);
    // A room without a configuration stores "", which isDue reads as not installed.
    engine::UserDefault::getInstance().setStringForKey(roomName, cfg == nullptr ? "" : cfg->md5);
}

std::string CtlMapDownload::getZipName(const std::string& url) {
    const size_t slash = url.rfind('/');
    // "packs/hall.zip" gives "hall.zip"; a URL ending in "/" gives "".
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool CtlMapDownload::isDue(const std::string& roomName) const {
    const s_map_md5_cfg* cfg = CtlMapParse::getInstance()->getMapMd5Cfg(roomName);
    const std::string md5 = cfg == nullptr ? "" : cfg->md5;
    const std::string installed = getLocalMd5(roomName);
    // Past this line md5 equals a non-empty text, so cfg cannot be null when it is dereferenced
    // below.
    if (installed.empty() || installed != md5) return true;
    const std::string folder = packFolderName(getZipName(cfg->zipUrl));
    // A matching version is not enough: the unpacked folder may have been deleted since.
    return folder.empty() || !files().isDirectoryExist(files().getWritablePath() + folder);
}

// Leaves downloading_ alone; callers test it first, because clearing the queue during a download
// would strand advance.
void CtlMapDownload::startBatch() {
    queue_.clear();
    needShowOldItemNames_.clear();
    curIdx_ = 0;
    curZipProgress_ = 0;
    roomStates_.clear();
}

void CtlMapDownload::queueRoom(const std::string& roomName, bool listOldItems) {
    const s_map_md5_cfg* cfg = CtlMapParse::getInstance()->getMapMd5Cfg(roomName);
    // Clears leftovers of an earlier pack. Once the folder is gone the room stays due even if this
    // download never finishes, although its old version text is still stored.
    removeZipAndFolder(getZipName(cfg == nullptr ? "" : cfg->zipUrl));
    queue_.push_back(roomName);
    updateDownloadState(roomName, ZIP_QUEUED);
    if (!listOldItems) return;
    for (const std::string& item : CtlMapParse::getInstance()->getMapRoomItems(roomName))
        needShowOldItemNames_.push_back(item);
}

void CtlMapDownload::checkZipDownload(const std::string& taskName, Callback onBusy, Callback onReady) {
    const auto rooms = CtlMapParse::getInstance()->getMapRoomTask();
    if (taskName.empty()) {
        // A running batch is kept as it is; only the screens are refreshed.
        if (downloading_) {
            updateDownloadUI();
            return;
        }
        startBatch();
        for (const auto& [roomName, tasks] : rooms) {
            if (PlayerData::getInstance()->getTaskData(tasks->tipTask).finish == 0) continue;
            // Rooms shipped in the package are queued too when due, but their items are not added
            // to the old-item list.
            if (isDue(roomName)) queueRoom(roomName, tasks->inApk == 0);
        }
        if (queue_.empty()) return;
        // Sent before the first download starts, while the rooms are still in the queued state.
        updateDownloadUI();
        downloadRoom(queue_.front());
        return;
    }
    const auto room = std::find_if(rooms.begin(), rooms.end(), [&](const auto& entry) {
        const std::vector<std::string>& tasks = entry.second->tasks;
        return std::find(tasks.begin(), tasks.end(), taskName) != tasks.end();
    });
    // A task that belongs to no room, or to a room shipped in the package, has nothing to wait
    // for.
    if (room == rooms.end() || room->second->inApk != 0) {
        if (onReady) onReady();
        return;
    }
    if (downloading_) {
        if (onBusy) onBusy();
        return;
    }
    // Also runs when the room turns out not to be due, so the previous batch's queue and states
    // are gone by the time onReady is called.
    startBatch();
    if (!isDue(room->first)) {
        if (onReady) onReady();
        return;
    }
    queueRoom(room->first, true);
    updateDownloadUI();
    // Called before the download starts, because downloadRoom can refuse the pack name and finish
    // the batch before it returns.
    if (onBusy) onBusy();
    downloadRoom(room->first);
}

void CtlMapDownload::downloadRoom(const std::string& roomName) {
    downloading_ = true;
    const s_map_md5_cfg* cfg = CtlMapParse::getInstance()->getMapMd5Cfg(roomName);
    const std::string url = cfg == nullptr ? "" : cfg->zipUrl;
    const std::string zipName = getZipName(url);
    if (!MapInfoReader::isPlainFileName(zipName) || packFolderName(zipName).empty()) {
        // Nothing may be written or removed for a name that could leave the writable directory.
        engine::Log::format(engine::LogLevel::Warning, kTag, "CtlMapDownload: %s: the pack name of \"%s\" is refused",
                            roomName.c_str(), url.c_str());
        updateDownloadState(roomName, ZIP_FAILED);
        // Counts the refused room as finished so that the rest of the queue still runs. If further
        // names are refused the two methods call each other, ending at the last entry because
        // curIdx_ grows each time.
        advance();
        return;
    }
    // The lambda copies both names, as the reports may arrive after this call's locals are gone.
    KestrowNet::getInstance()->downloadFile(
        url, files().getWritablePath() + zipName,
        [this, roomName, zipName](const std::string& report) { onReport(roomName, zipName, report); }, "");
}

void CtlMapDownload::onReport(const std::string& roomName, const std::string& zipName, const std::string& report) {
    if (report == "DOWNLOAD_SCUESS") {
        updateLyDownloadProgress();
        const std::string password = engine::DeploymentSettings::getInstance().getText("house", "archivePassword", "");
        // loadZIP gets the bare file name, not the full path under which the pack was saved.
        if (KestrowTool::getInstance()->loadZIP(zipName, password)) {
            // Has to precede loadPlist, which looks up the pack's index by a relative name.
            files().addSearchPath(files().getWritablePath());
            updateDownloadState(roomName, ZIP_INSTALLED);
            // Stored only after the unpack succeeded; storing it earlier would record a pack that
            // was never installed.
            saveLocalMd5(roomName);
            loadPlist(zipName);
        } else {
            // A partly unpacked folder must not remain, or isDue could find a folder for a pack
            // that failed.
            removeZipAndFolder(zipName);
            updateDownloadState(roomName, ZIP_FAILED);
        }
        advance();
    } else if (report == "DOWNLOAD_FAIL") {
        updateLyDownloadProgress();
        removeZipAndFolder(zipName);
        updateDownloadState(roomName, ZIP_FAILED);
        advance();
    } else {
        // 17 is the length of "DOWNLOAD_PROGRESS": "DOWNLOAD_PROGRESS42.5" leaves "42.5". A
        // shorter report, or one without a number, gives 0.
        const std::string number = report.size() > 17 ? report.substr(17) : "";
        float progress = static_cast<float>(std::strtod(number.c_str(), nullptr));
        if (progress < 0 || progress > 100) progress = kBadProgress;
        curZipProgress_ = progress;
        updateLyDownloadProgress();
        updateDownloadState(roomName, ZIP_DOWNLOADING);
    }
}

void CtlMapDownload::advance() {
    // The last pack ends the batch, whether or not it succeeded. queue_ and the room states are
    // kept, since the update below reads them to choose the status and the retry.
    if (static_cast<size_t>(curIdx_) + 1 >= queue_.size()) {
        curZipProgress_ = 0;
        curIdx_ = 0;
        downloading_ = false;
        updateDownloadUI();
        return;
    }
    curZipProgress_ = 0;
    ++curIdx_;
    // curIdx_ must already point at the next room, as downloadRoom may call advance itself.
    downloadRoom(queue_[curIdx_]);
}

void CtlMapDownload::removeZipAndFolder(const std::string& zipName) {
    const std::string base = packFolderName(zipName);
    // With an empty base the folder path would be the writable directory itself, so nothing is
    // removed then.
    if (!MapInfoReader::isPlainFileName(zipName) || base.empty()) return;
    const std::string zipPath = files().getWritablePath() + zipName;
    const std::string folder = files().getWritablePath() + base;
    const bool hasFolder = files().isDirectoryExist(folder);
    const bool hasZip = files().isFileExist(zipPath);
    if (hasFolder) {
        files().removeDirectory(folder);
        engine::Log::format(engine::LogLevel::Info, kTag, "[building] BICtlMapDownload  解压失败移除文件夹 %s",
                            folder.c_str());
    }
    if (hasZip) {
        files().removeFile(zipPath);
        engine::Log::format(engine::LogLevel::Info, kTag, "[building] BICtlMapDownload  解压失败移除zip %s",
                            zipPath.c_str());
    }
}

void CtlMapDownload::loadPlist(const std::string& zipName) {
    // The index shares the pack's name up to its first dot: "hall.zip" gives "hall.json".
    const std::string index = zipName.substr(0, zipName.find('.')) + ".json";
    if (!files().isFileExist(index)) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "[building] CtlMapDownload::没找到文件：%s", index.c_str());
        return;
    }
    std::string error;
    const json11::Json document = json11::Json::parse(files().getStringFromFile(index), error);
    // Also catches text that failed to parse, since json11 then returns a null value.
    if (!document["ccbPlist"].is_array()) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "CtlMapDownload: %s has no \"ccbPlist\" list", index.c_str());
        return;
    }
    for (const json11::Json& entry : document["ccbPlist"].array_items()) {
        const std::string& sheet = entry.string_value();
        // One refused entry is skipped and the others still load.
        if (!insidePack(sheet)) {
            engine::Log::format(engine::LogLevel::Warning, kTag, "CtlMapDownload: %s: sheet \"%s\" left out",
                                index.c_str(), sheet.c_str());
            continue;
        }
        // The index names the sheet and the picture is derived from it: "ui/hall.plist" loads
        // "ui/hall.webp", and the callback turns that back into "ui/hall.plist".
        const std::string image = sheet.substr(0, sheet.find('.')) + ".webp";
        // The callback captures only the picture name, so it does not depend on this object still
        // existing when the load ends.
        engine::TextureCache::getInstance()->addImageAsync(image, [image](engine::Texture2D* texture) {
            engine::Log::format(engine::LogLevel::Info, kTag, "CtlMapDownload::%s", image.c_str());
            const std::string plist = image.substr(0, image.rfind('.')) + ".plist";
            if (texture == nullptr) return;
            // Frames already registered for this texture are dropped first, so that the pack's own
            // list replaces them.
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromTexture(texture);
            if (!files().fullPathForFilename(plist).empty())
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
        });
    }
}

void CtlMapDownload::updateDownloadState(const std::string& roomName, ZipDownloadState state) {
    roomStates_[roomName] = state;
}

std::string CtlMapDownload::checkResDownloadState() {
    // After an empty check there is no status to report and no retry to schedule.
    if (queue_.empty()) return "";
    bool failed = false;
    bool installed = false;
    for (const std::string& room : queue_) {
        failed = failed || getRoomDownloadState(room) == ZIP_FAILED;
        installed = installed || getRoomDownloadState(room) == ZIP_INSTALLED;
    }
    // Independent of the returned text: a batch with one installed and one failed room returns
    // "ZIP_DOWNLOAD_SUCCESS" and still schedules the retry.
    if (failed)
        engine::Director::getInstance()->getScheduler()->schedule([this](float) { retry(); }, this, kRetryInterval,
                                                                  false, kRetryKey);
    return installed ? "ZIP_DOWNLOAD_SUCCESS" : "ZIP_DOWNLOADING";
}

void CtlMapDownload::retry() {
    // Makes the timer fire once per scheduling; a check that meets another failure schedules it
    // anew.
    engine::Director::getInstance()->getScheduler()->unschedule(kRetryKey, this);
    checkZipDownload("", nullptr, nullptr);
}

void CtlMapDownload::updateDownloadUI() {
    // Computing the status can schedule the retry, so this call does more than notify. The event
    // carries a pointer to this local string, which listeners must not keep after the dispatch.
    std::string status = checkResDownloadState();
    dispatch(EVENT_UPDATE_LAYER_MAP_UI, &status);
    dispatch(EVENT_UPDATE_ROOM_DOWNLOAD_SHADE);
}

void CtlMapDownload::updateLyDownloadProgress() {
    dispatch(EVENT_UPDATE_DOWNLOAD_PROGRESS);
    dispatch(EVENT_UPDATE_ZIP_DOWNLOAD_PROGRESS);
}

}  // namespace building
