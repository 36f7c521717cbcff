/*
 * Runs the transfers on one thread: start() queues a transfer under the mutex and wakes the loop
 * in run(), which adopts the queue, lets libcurl work and hands ended transfers their result.
 * Ownership moves from pending_ to running_, keyed by easy handle, and leaves it just before
 * finished(). The mutex guards pending_ and stopping_.
 */
#include "engine/net/CurlWorker.h"

#include "engine/core/EngineThreadQueue.h"
#include "engine/net/TransferTracker.h"

namespace engine::net {

CurlWorker& CurlWorker::shared() {
    static CurlWorker instance;
    return instance;
}

CurlWorker::CurlWorker() {
    // Made first so that they outlive this thread at exit: transfers post to the queue and end
    // in the tracker from the network thread.
    EngineThreadQueue::shared();
    TransferTracker::shared();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // After the join the network thread no longer uses multi_ or running_, so both can be torn
    // down here.
    thread_.join();
    // Transfers still open at exit are dropped without a completion.
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    // Destroying a transfer cleans up its easy handle, which must have left multi_ by then.
    running_.clear();
    pending_.clear();
    curl_multi_cleanup(multi_);
}

void CurlWorker::start(std::unique_ptr<CurlTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
}

void CurlWorker::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        adoptPending();
        int running = 0;
        curl_multi_perform(multi_, &running);
        collectFinished();
        // A wake-up sent before the wait starts still ends it, so a transfer queued just after
        // adoptPending() does not sit out the 1000 ms.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

void CurlWorker::adoptPending() {
    std::vector<std::unique_ptr<CurlTransfer>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short, and finished() below runs without it.
        batch.swap(pending_);
    }
    for (auto& transfer : batch) {
        CURL* easy = transfer->easy();
        if (easy == nullptr || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            transfer->finished(CURLE_FAILED_INIT);
            continue;
        }
        running_[easy] = std::move(transfer);
    }
}

void CurlWorker::collectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied before the handle is removed, because removal invalidates the message.
        CURLcode result = message->data.result;
        curl_multi_remove_handle(multi_, easy);
        auto found = running_.find(easy);
        if (found == running_.end()) continue;
        std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
        running_.erase(found);
        transfer->finished(result);
    }
}

}  // namespace engine::net
