#pragma once
// The engine's file downloader. A task fetches one URL into a temporary file beside its storage
// path and renames it into place only when the whole body arrived with status 200, so a failed
// download leaves nothing at the storage path. The handlers run on the engine thread in a later
// frame; they are read when each report is delivered, so installing new ones also serves the
// tasks already running.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/DownloadTask.h"
#include "engine/net/HttpSettings.h"

namespace engine::net {

// Error codes handed to onTaskError; the internal code says more.
enum class DownloadError : int {
    InvalidRequest = 1,  // URL refused by UrlCheck, or storage path outside the writable directory
    File = 2,            // the temporary file could not be made, written or renamed (internal: errno)
    Network = 3,         // transport failure or a body shorter than announced (internal: libcurl code)
    HttpStatus = 4,      // an answer other than 200 (internal: the status)
};

class Downloader {
public:
    // Uses the HTTP client's settings as they are when each task starts.
    Downloader();
    explicit Downloader(const HttpSettings& settings);
    // Cancels the running tasks: their files are removed and no handler of this downloader runs.
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Engine thread. Refusals and failures arrive through onTaskError like any other outcome.
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                                               const std::string& identifier = "");

    // Only while the expected size is known (a Content-Length above 0).
    std::function<void(const DownloadTask& task, int64_t bytesReceived, int64_t bytesExpected)> onTaskProgress;
    std::function<void(const DownloadTask& task)> onFileTaskSuccess;
    std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal, const std::string& errorText)>
        onTaskError;

    // Shared with the running tasks; the owner is cleared when the downloader goes.
    struct Link;

private:
    void reportRefusal(std::shared_ptr<const DownloadTask> task, DownloadError code, int internal, std::string text);

    std::optional<HttpSettings> settings_;
    std::shared_ptr<Link> link_;
};

}  // namespace engine::net
