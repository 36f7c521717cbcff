#pragma once
// The service HTTP client: requests to the maker's web services by network action code, with
// retries after a delay and the status rule of the codes that have one, and file downloads with
// progress texts. Every request ends in exactly one call of its completion, with the reply body
// or "NETWORK_FAIL"; a download reports "DOWNLOAD_PROGRESS%.2f" texts (only while the length is
// known), then "DOWNLOAD_SCUESS" or "DOWNLOAD_FAIL". Engine thread only.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "kestrow_sdk/KestRowClass/Net/NetAct.h"
#include "kestrow_sdk/KestRowClass/Net/ServiceRequest.h"

namespace engine::net {
class Downloader;
}

class KestrowNet {
public:
    using DownloadCallback = kestrow::NetCallback;

    // Created on first use (seeding rand() from the clock first); kept for the process.
    static KestrowNet* getInstance();
    // Tests: cancels the running downloads (no report follows) and drops the instance.
    static void destroyInstance();

    // The code's URL prefix; "" for a code this client has none for.
    std::string getUrl(int code) const;
    // GET of the prefix followed by the data.
    void sendHttp(int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    // POST of the data, up to its first zero byte, to the prefix.
    void post(int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    // The same, after the delay.
    void sendHttpDyTime(int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    void postDelayTime(int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    // Codes 0 to 3 and 23 need a JSON object whose "status" is the number 1; the others pass.
    bool checkResponeDataStatus(int code, const std::string& body) const;

    // Downloads the URL into the file at the storage path (inside the writable directory). A URL
    // already downloading is refused at once and that call's completion never runs.
    void downloadFile(const std::string& url, const std::string& storagePath, kestrow::NetCallback callback,
                      const std::string& unused = "");
    bool isDownloading(const std::string& url) const { return downloadUrls_.count(url) > 0; }

    ~KestrowNet();

private:
    KestrowNet();

    void send(bool post, int code, const std::string& data, kestrow::NetCallback callback, int retries, float delay);
    void onReply(bool post, int code, const std::string& data, const kestrow::NetCallback& callback, float delay,
                 const kestrow::ServiceReply& reply);
    void installDownloadHandlers();

    std::unique_ptr<engine::net::Downloader> downloader_;
    std::map<std::string, kestrow::NetCallback> downloadCallbacks_;
    std::set<std::string> downloadUrls_;
};
