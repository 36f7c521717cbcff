#pragma once
// The launch's level-pack check: asks the configuration service which level set this player
// gets, lets the chosen level test decide, downloads the chosen pack into the writable directory
// and unpacks it there. Whatever happens, the check finishes: at once when there is nothing to
// get, and work that comes back more than 5 s after the start is discarded (a late download
// only deletes its archive), so level files never change under a running game.
//
// Deployment settings of section "levels": "packPassword" (the pack archives' password, never
// logged) and "levelServerTest" (the test mode asked of the service, read into
// M3GVar::_levelServerTest at start). The service is the accounts group's host. Engine thread only.
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"

namespace engine::net {
class HttpClient;
class HttpResponse;
}  // namespace engine::net
namespace json11 {
class Json;
}

class CtlLevelTestModule;

class CtlLevelDownload {
public:
    // The limit, in seconds since the start, on answers and downloads that still count.
    static constexpr float kTimeLimit = 5;
    static constexpr const char* kTimerKey = "CtlLevelDownload::startTimer";
    // Appended to the accounts group's host.
    static constexpr const char* kConfigPath = "//adsaccount/www/gateway.php?";
    static constexpr const char* kLocalConfigFile = "level_cfg.json";

    // Made on first use, which registers the listeners of "EVENT_FINISH_CHECK" and
    // "EVENT_DOWNLOAD_URL" at fixed priority 1.
    static CtlLevelDownload* getInstance();
    // Removes both listeners and the timer and frees the singleton.
    static void destoryInstance();

    // Adds the writable directory at the end of the search paths (where downloaded level sets
    // go), starts the timer and sends the configuration request.
    void startCheck();
    // True once the check is over; the launch polls it once a second.
    bool isFinishCheck() const { return finished_; }
    void finishCheck() { finished_ = true; }
    void resetCtlLevelDownload();
    // The same check from "level_cfg.json" on the search paths instead of the service.
    void parseLocalJson();

    // The body of the configuration request.
    static std::string requestBody();
    // The last segment of the url's path, without its query or fragment; the whole url when it
    // has no "/".
    static std::string getFileNameFromUrl(const std::string& url);
    // Deletes the file of that plain name in the writable directory, when it is there.
    static void removeLocalRes(const std::string& fileName);

    void requestCallback(engine::net::HttpClient* client, const engine::net::HttpResponse* response);
    void parseLevelCfg(const json11::Json& cfg);
    void downloadUrl(const std::string& url);
    // One report of the downloader about the archive ("DOWNLOAD_PROGRESS<percent>",
    // "DOWNLOAD_SCUESS" or "DOWNLOAD_FAIL").
    void onDownloadReport(const std::string& archive, const std::string& report);

    float getElapsed() const { return elapsed_; }
    CtlLevelTestModule* getModule() const { return module_; }

private:
    CtlLevelDownload();
    ~CtlLevelDownload();
    CtlLevelDownload(const CtlLevelDownload&) = delete;
    CtlLevelDownload& operator=(const CtlLevelDownload&) = delete;

    bool withinLimit() const { return elapsed_ <= kTimeLimit; }
    void startTimer();
    void requestLevelCfg();
    CtlLevelTestModule* module_ = nullptr;
    bool finished_ = false;
    float elapsed_ = 0;
    engine::RefPtr<engine::EventListenerCustom> finishListener_;
    engine::RefPtr<engine::EventListenerCustom> downloadListener_;
    // Callbacks of requests and downloads hold it weakly, so none reaches a freed instance.
    std::shared_ptr<CtlLevelDownload*> self_;
};
