/*
 * Downloads each file on the network thread and reports back on the engine thread.
 * createDownloadFileTask() checks the request, opens the temporary file and hands a
 * DownloadTransfer to CurlWorker; receive() then writes the body, and finished() closes the file,
 * picks the outcome and renames or removes it. Reports are posted to the EngineThreadQueue with a
 * shared Link, through which they find the downloader and its handlers. Destroying the downloader
 * clears the Link's owner, which silences reports still queued, and sets its cancelled flag, which
 * stops the running transfers.
 */
#include "engine/net/Downloader.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/CurlWorker.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TransferTracker.h"
#include "engine/net/UrlCheck.h"

namespace engine::net {

// Outlives the downloader for as long as a transfer or a queued report holds it. The owner needs
// no lock because it is touched on one thread; the flag is atomic because the network thread reads
// it.
struct Downloader::Link {
    Downloader* owner = nullptr;    // engine thread only
    std::atomic<bool> cancelled{false};
};

namespace {

using LinkPtr = std::shared_ptr<Downloader::Link>;
using TaskPtr = std::shared_ptr<const DownloadTask>;

void postError(const LinkPtr& link, const TaskPtr& task, DownloadError code, int internal, std::string text) {
    EngineThreadQueue::shared().post([link, task, code, internal, text = std::move(text)] {
        // Looked up at delivery, not when posting: the downloader may be gone by then.
        Downloader* owner = link->owner;
        if (owner != nullptr && owner->onTaskError) owner->onTaskError(*task, static_cast<int>(code), internal, text);
    });
}

// The body goes to a temporary file beside the storage path, made by mkstemp so that two tasks
// for one path never share it.
class DownloadTransfer : public CurlTransfer {
public:
    DownloadTransfer(LinkPtr link, TaskPtr task, const HttpSettings& settings, std::string tempPath, FILE* file)
        : link_(std::move(link)), task_(std::move(task)), tempPath_(std::move(tempPath)), file_(file) {
        applySettings(settings);
        CURL* handle = easy();
        // Rounds up to whole seconds, at least 1, since libcurl takes no fractions here and 0
        // would turn the check off: 1500 gives 2, and 0 gives 1. Together with the limit of 1 byte
        // per second this ends a stalled download, while a slow one may take as long as it needs.
        long stallSeconds = std::max<long>(1, static_cast<long>((settings.downloadStallTimeout.count() + 999) / 1000));
        curl_easy_setopt(handle, CURLOPT_URL, task_->requestURL.c_str());
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stallSeconds);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &DownloadTransfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &DownloadTransfer::checkCancelled);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        // libcurl calls the progress function only when this is 0. It is called even while no data
        // arrives, so a cancel is noticed then too.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }

    ~DownloadTransfer() override {
        // finished() clears file_, so this closes the file only of a transfer dropped before it
        // ended.
        if (file_ != nullptr) std::fclose(file_);
    }

    // The order of the checks decides what is reported. For a 404 with a body, receive() aborts
    // and libcurl returns a write error, but the status is looked at first, so the caller gets
    // HttpStatus with 404. Status 0 means that no answer came, and the result of libcurl then
    // tells why.
    void finished(CURLcode result) override {
        long status = responseCode();
        bool closed = closeFile();
        if (link_->cancelled) {
            ::unlink(tempPath_.c_str());
        } else if (status != 0 && status != 200) {
            fail(DownloadError::HttpStatus, static_cast<int>(status), "HTTP status " + std::to_string(status));
        } else if (result != CURLE_OK) {
            fail(writeErrno_ != 0 ? DownloadError::File : DownloadError::Network,
                 writeErrno_ != 0 ? writeErrno_ : static_cast<int>(result),
                 writeErrno_ != 0 ? std::strerror(writeErrno_) : errorText(result));
        } else if (!closed) {
            fail(DownloadError::File, closeErrno_, std::strerror(closeErrno_));
        } else if (std::rename(tempPath_.c_str(), task_->storagePath.c_str()) != 0) {
            // Saved before fail() calls unlink, which may change errno.
            int error = errno;
            fail(DownloadError::File, error, std::strerror(error));
        } else {
            FileUtils::getInstance().noteFilesChanged();
            succeed();
        }
        TransferTracker::shared().end();
    }

private:
    bool closeFile() {
        FILE* file = file_;
        // Cleared first so that the destructor does not close the file again.
        file_ = nullptr;
        // Buffered writes may fail only here. The sync puts the content on disk before the rename
        // makes it visible under the storage path.
        if (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0) closeErrno_ = errno;
        // Closes even after a failed flush, and keeps the first error.
        if (std::fclose(file) != 0 && closeErrno_ == 0) closeErrno_ = errno;
        return closeErrno_ == 0;
    }

    void fail(DownloadError code, int internal, std::string text) {
        ::unlink(tempPath_.c_str());
        postError(link_, task_, code, internal, std::move(text));
    }

    void succeed() {
        // Captures copies of the shared pointers, not this: the transfer is destroyed soon after
        // finished().
        EngineThreadQueue::shared().post([link = link_, task = task_] {
            Downloader* owner = link->owner;
            if (owner != nullptr && owner->onFileTaskSuccess) owner->onFileTaskSuccess(*task);
        });
    }

    void reportProgress() {
        curl_off_t expected = -1;
        curl_easy_getinfo(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        if (expected <= 0) return;  // unknown size: no progress, and no division by zero for the caller
        EngineThreadQueue::shared().post([link = link_, task = task_, received = received_, expected] {
            Downloader* owner = link->owner;
            if (owner != nullptr && owner->onTaskProgress) owner->onTaskProgress(*task, received, expected);
        });
    }

    // Aborting the transfer (returning less than given) ends it in finished() with an error.
    static size_t receive(char* data, size_t size, size_t count, void* context) {
        auto* self = static_cast<DownloadTransfer*>(context);
        size_t bytes = size * count;
        // The body of any answer other than 200 is kept out of the file.
        if (self->link_->cancelled || self->responseCode() != 200) return 0;
        if (std::fwrite(data, 1, bytes, self->file_) != bytes) {
            // finished() reads 0 as "no write error", so a failure without an errno is stored as
            // EIO.
            self->writeErrno_ = errno != 0 ? errno : EIO;
            return 0;
        }
        self->received_ += static_cast<int64_t>(bytes);
        self->reportProgress();
        return bytes;
    }

    static int checkCancelled(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<DownloadTransfer*>(context)->link_->cancelled ? 1 : 0;
    }

    LinkPtr link_;
    TaskPtr task_;
    std::string tempPath_;
    FILE* file_;
    int64_t received_ = 0;
    int writeErrno_ = 0;
    int closeErrno_ = 0;
};

}  // namespace

Downloader::Downloader() : link_(std::make_shared<Link>()) { link_->owner = this; }

Downloader::Downloader(const HttpSettings& settings) : Downloader() { settings_ = settings; }

Downloader::~Downloader() {
    link_->owner = nullptr;
    link_->cancelled = true;
}

void Downloader::reportRefusal(std::shared_ptr<const DownloadTask> task, DownloadError code, int internal,
                               std::string text) {
    postError(link_, task, code, internal, std::move(text));
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& url,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier) {
    auto task = std::make_shared<const DownloadTask>(DownloadTask{identifier, url, storagePath});
    if (!UrlCheck::isSendable(url)) {
        // Refusals are posted too, so the caller has the returned task before onTaskError names
        // it.
        reportRefusal(task, DownloadError::InvalidRequest, 0, "URL refused");
        return task;
    }
    if (storagePath.empty() || !FileUtils::getInstance().isInsideWritablePath(storagePath)) {
        reportRefusal(task, DownloadError::InvalidRequest, 0, "storage path outside the writable directory");
        return task;
    }
    // Staying in the same directory keeps the rename within one file system, where it replaces an
    // existing file in one step.
    std::string tempPath = storagePath + ".download-XXXXXX";
    // Overwrites the six X characters in place, so tempPath then holds the real name.
    int descriptor = ::mkstemp(tempPath.data());
    FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (file == nullptr) {
        // Saved before close and unlink can change it.
        int error = errno;
        if (descriptor >= 0) {
            ::close(descriptor);
            ::unlink(tempPath.c_str());
        }
        reportRefusal(task, DownloadError::File, error, std::strerror(error));
        return task;
    }
    const HttpSettings& settings = settings_ ? *settings_ : HttpClient::getInstance()->getSettings();
    // Counted before the hand-over, since the network thread may reach end() before start()
    // returns.
    TransferTracker::shared().begin();
    CurlWorker::shared().start(std::make_unique<DownloadTransfer>(link_, task, settings, tempPath, file));
    return task;
}

}  // namespace engine::net
