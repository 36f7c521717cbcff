#pragma once
// The service layer's HTTP client. So far its file downloads: one engine download per URL at a
// time, reported on the engine thread as texts ("DOWNLOAD_PROGRESS" with the percentage received,
// then exactly one "DOWNLOAD_SCUESS" or "DOWNLOAD_FAIL"). Engine thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine::net {
class Downloader;
}

class KestrowNet {
public:
    using DownloadCallback = std::function<void(const std::string& report)>;

    static KestrowNet* getInstance();
    // Tests: cancels what is running (no report follows) and drops the instance.
    static void destroyInstance();

    // Fetches the URL to the storage path. A URL already being downloaded is logged and never
    // reported for. The fourth argument plays no part.
    void downloadFile(const std::string& url, const std::string& storagePath, DownloadCallback callback,
                      const std::string& unused = "");
    bool isDownloading(const std::string& url) const { return callbacks_.count(url) != 0; }

private:
    KestrowNet();
    ~KestrowNet();

    // Removes the URL's callback and reports once through it.
    void finish(const std::string& url, const char* report);

    std::unique_ptr<engine::net::Downloader> downloader_;
    std::map<std::string, DownloadCallback> callbacks_;
};
