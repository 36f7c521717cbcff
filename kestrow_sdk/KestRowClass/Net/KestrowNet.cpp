#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/base/Clock.h"
#include "engine/net/Downloader.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

using kestrow::NetCallback;
using kestrow::ServiceReply;
using kestrow::ServiceRequest;

namespace {

KestrowNet* instance = nullptr;

const char* tag(bool post) { return post ? "sendHttp_post:" : "sendHttp_url:"; }

}  // namespace

KestrowNet::KestrowNet() : downloader_(std::make_unique<engine::net::Downloader>()) {}

KestrowNet::~KestrowNet() = default;

KestrowNet* KestrowNet::getInstance() {
    if (instance == nullptr) {
        std::srand(static_cast<unsigned>(engine::Clock::wallSeconds()));
        instance = new (std::nothrow) KestrowNet();
    }
    return instance;
}

void KestrowNet::destroyInstance() {
    delete instance;
    instance = nullptr;
}

std::string KestrowNet::getUrl(int code) const {
    return kestrow::NetActTable::prefixFor(code, kestrow::NetClient::Kestrow);
}

void KestrowNet::sendHttp(int code, const std::string& data, NetCallback callback, int retries, float delay) {
    send(false, code, data, std::move(callback), retries, delay);
}

void KestrowNet::post(int code, const std::string& data, NetCallback callback, int retries, float delay) {
    // The body ends at the data's first zero byte.
    send(true, code, std::string(data.c_str()), std::move(callback), retries, delay);
}

void KestrowNet::send(bool post, int code, const std::string& data, NetCallback callback, int retries, float delay) {
    const std::string prefix = getUrl(code);
    const std::string url = post ? prefix : prefix + data;
    KestrowTool::AdLog("%s%s", tag(post), (prefix + data).c_str());
    ServiceRequest::send(post, url, data, retries,
                         [this, post, code, data, callback = std::move(callback), delay](const ServiceReply& reply) {
                             onReply(post, code, data, callback, delay, reply);
                         });
}

void KestrowNet::onReply(bool post, int code, const std::string& data, const NetCallback& callback, float delay,
                         const ServiceReply& reply) {
    if (!reply.hasResponse) {
        KestrowTool::AdLog("%s网络发送失败(没有回应)", tag(post));
        ServiceRequest::complete(callback, ServiceRequest::kNetworkFail);
        return;
    }
    const bool passed = reply.ok && checkResponeDataStatus(code, reply.body);
    if (passed) {
        KestrowTool::AdLog("%s网络发送成功", tag(post));
        ServiceRequest::complete(callback, reply.body);
        return;
    }
    if (reply.retries > 0) {
        if (reply.ok) {
            KestrowTool::AdLog("%s网络发送失败(自己协议通信数据格式错误)重发", tag(post));
        } else {
            KestrowTool::AdLog("%s网络发送失败(基本http通信不成功)重发:%d", tag(post), static_cast<int>(reply.status));
        }
        if (post) {
            postDelayTime(code, data, callback, reply.retries - 1, delay);
        } else {
            sendHttpDyTime(code, data, callback, reply.retries - 1, delay);
        }
        return;
    }
    if (reply.ok) {
        KestrowTool::AdLog("%s网络发送失败(自己协议通信数据格式错误):%s", tag(post), data.c_str());
    } else {
        KestrowTool::AdLog("%s网络发送失败(基本http通信不成功):%s", tag(post), data.c_str());
    }
    ServiceRequest::complete(callback, ServiceRequest::kNetworkFail);
}

void KestrowNet::sendHttpDyTime(int code, const std::string& data, NetCallback callback, int retries, float delay) {
    ServiceRequest::scheduleRetry(this, code, KestrowTool::randomString(5), delay,
                                  [this, code, data, callback = std::move(callback), retries, delay] {
                                      sendHttp(code, data, callback, retries, delay);
                                  });
}

void KestrowNet::postDelayTime(int code, const std::string& data, NetCallback callback, int retries, float delay) {
    ServiceRequest::scheduleRetry(this, code, KestrowTool::randomString(5), delay,
                                  [this, code, data, callback = std::move(callback), retries, delay] {
                                      post(code, data, callback, retries, delay);
                                  });
}

bool KestrowNet::checkResponeDataStatus(int code, const std::string& body) const {
    if (code != 0 && code != 1 && code != 2 && code != 3 && code != 23) return true;
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) return false;
    return reply["status"].is_number() && reply["status"].int_value() == 1;
}

// --- downloads ------------------------------------------------------------------------------------

void KestrowNet::downloadFile(const std::string& url, const std::string& storagePath, NetCallback callback,
                              const std::string&) {
    if (downloadUrls_.count(url) > 0) {
        KestrowTool::AdLog("kestrowAd_已经存在此下载:%s", url.c_str());
        return;
    }
    downloadUrls_.insert(url);
    const std::string identifier = KestrowTool::randomString(5);
    downloadCallbacks_[identifier] = std::move(callback);
    downloader_->createDownloadFileTask(url, storagePath, identifier);
    installDownloadHandlers();
}

void KestrowNet::installDownloadHandlers() {
    downloader_->onTaskProgress = [this](const engine::net::DownloadTask& task, int64_t received, int64_t expected) {
        const float percent = static_cast<float>(received) * 100.0f / static_cast<float>(expected);
        char message[64];
        std::snprintf(message, sizeof message, "%.1f%%[total %d KB]", percent, static_cast<int>(expected / 1024));
        KestrowTool::AdLog("identifier is %s,mes is %s", task.identifier.c_str(), message);
        auto found = downloadCallbacks_.find(task.identifier);
        if (found == downloadCallbacks_.end()) return;
        char progress[48];
        std::snprintf(progress, sizeof progress, "DOWNLOAD_PROGRESS%.2f", percent);
        ServiceRequest::complete(found->second, progress);
    };
    downloader_->onFileTaskSuccess = [this](const engine::net::DownloadTask& task) {
        KestrowTool::AdLog("Download success [%s].", task.identifier.c_str());
        downloadUrls_.erase(task.requestURL);
        auto found = downloadCallbacks_.find(task.identifier);
        if (found == downloadCallbacks_.end()) return;
        const NetCallback callback = std::move(found->second);
        downloadCallbacks_.erase(found);
        ServiceRequest::complete(callback, "DOWNLOAD_SCUESS");
    };
    downloader_->onTaskError = [this](const engine::net::DownloadTask& task, int errorCode, int internalCode,
                                      const std::string& errorText) {
        KestrowTool::AdLog("Download failed : %s, identifier(%s) error code(%d), internal error code(%d) desc(%s)",
                           task.requestURL.c_str(), task.identifier.c_str(), errorCode, internalCode,
                           errorText.c_str());
        downloadUrls_.erase(task.requestURL);
        auto found = downloadCallbacks_.find(task.identifier);
        if (found == downloadCallbacks_.end()) return;
        const NetCallback callback = std::move(found->second);
        downloadCallbacks_.erase(found);
        ServiceRequest::complete(callback, "DOWNLOAD_FAIL");
    };
}
