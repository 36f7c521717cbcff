#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/net/Downloader.h"

namespace {

KestrowNet* instance_ = nullptr;

}  // namespace

KestrowNet* KestrowNet::getInstance() {
    if (instance_ == nullptr) instance_ = new KestrowNet();
    return instance_;
}

void KestrowNet::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

KestrowNet::KestrowNet() : downloader_(std::make_unique<engine::net::Downloader>()) {
    downloader_->onTaskProgress = [this](const engine::net::DownloadTask& task, int64_t received, int64_t expected) {
        const auto it = callbacks_.find(task.requestURL);
        if (it == callbacks_.end() || expected <= 0) return;
        char percent[64];
        std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(received) * 100 / static_cast<double>(expected));
        const DownloadCallback callback = it->second;
        callback(std::string("DOWNLOAD_PROGRESS") + percent);
    };
    downloader_->onFileTaskSuccess = [this](const engine::net::DownloadTask& task) {
        finish(task.requestURL, "DOWNLOAD_SCUESS");
    };
    downloader_->onTaskError = [this](const engine::net::DownloadTask& task, int, int, const std::string& text) {
        engine::Log::format(engine::LogLevel::Warning, "KestrowNet", "download of %s failed: %s",
                            task.requestURL.c_str(), text.c_str());
        finish(task.requestURL, "DOWNLOAD_FAIL");
    };
}

KestrowNet::~KestrowNet() = default;

void KestrowNet::downloadFile(const std::string& url, const std::string& storagePath, DownloadCallback callback,
                              const std::string&) {
    if (callbacks_.count(url) != 0) {
        engine::Log::format(engine::LogLevel::Info, "KestrowNet", "kestrowAd_已经存在此下载:%s", url.c_str());
        return;
    }
    callbacks_[url] = std::move(callback);
    downloader_->createDownloadFileTask(url, storagePath);
}

void KestrowNet::finish(const std::string& url, const char* report) {
    const auto it = callbacks_.find(url);
    if (it == callbacks_.end()) return;
    const DownloadCallback callback = std::move(it->second);
    callbacks_.erase(it);
    if (callback) callback(report);
}
