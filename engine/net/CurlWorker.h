#pragma once
// The network thread: one libcurl multi handle running every transfer of the process side by
// side. Transfers are handed over from any thread; their completions are theirs to deliver.
#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/CurlTransfer.h"

namespace engine::net {

class CurlWorker {
public:
    static CurlWorker& shared();
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Any thread. The transfer runs on the network thread and is destroyed there after finished().
    void start(std::unique_ptr<CurlTransfer> transfer);

private:
    CurlWorker();
    void run();
    void adoptPending();
    void collectFinished();

    std::mutex mutex_;
    std::vector<std::unique_ptr<CurlTransfer>> pending_;
    bool stopping_ = false;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;  // network thread only
    std::thread thread_;
};

}  // namespace engine::net
