/*
 * Sends HTTP requests through the CurlWorker and collects each reply in memory. send() checks the
 * URL and wraps the request in an HttpTransfer, which is set up on the calling thread. The network
 * thread fills the response in receive() and completes it in finished(), which posts the callback
 * to the EngineThreadQueue. From then on the transfer leaves the response alone, so it needs no
 * lock.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/CurlWorker.h"
#include "engine/net/TransferTracker.h"
#include "engine/net/UrlCheck.h"

namespace engine::net {
namespace {

class HttpTransfer : public CurlTransfer {
public:
    HttpTransfer(HttpClient* client, std::shared_ptr<const HttpRequest> request, const HttpSettings& settings)
        : client_(client), request_(std::move(request)), response_(std::make_shared<HttpResponse>(request_)) {
        applySettings(settings);
        CURL* handle = easy();
        curl_easy_setopt(handle, CURLOPT_URL, request_->getUrl().c_str());
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.requestTimeout.count()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (request_->getRequestType() == HttpRequest::Type::POST) setBody();
        setHeaderLines();
    }

    ~HttpTransfer() override { curl_slist_free_all(headerList_); }

    void finished(CURLcode result) override {
        long status = responseCode();
        response_->setResponseCode(status);
        // Both the transfer and the status must be good. A 204 succeeds; a 302 does not, as
        // redirects are not followed; a 200 that times out midway keeps its code but counts as
        // failed, with libcurl's text.
        bool succeed = result == CURLE_OK && status >= 200 && status < 300;
        response_->setSucceed(succeed);
        if (result != CURLE_OK) {
            response_->setErrorBuffer(errorText(result));
        } else if (!succeed) {
            response_->setErrorBuffer("HTTP status " + std::to_string(status));
        }
        // The captured pointers keep request and response alive until the callback has run, even
        // though the transfer is gone by then.
        EngineThreadQueue::shared().post([client = client_, request = request_, response = response_] {
            if (request->getResponseCallback()) request->getResponseCallback()(client, response.get());
        });
        TransferTracker::shared().end();
    }

private:
    void setBody() {
        // libcurl does not copy the body, so it has to live in the transfer until the end.
        body_ = request_->getRequestData();
        CURL* handle = easy();
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        // Never null: libcurl would then read the body from standard input.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body_.empty() ? "" : body_.data());
    }

    void setHeaderLines() {
        for (const auto& line : request_->getHeaders()) headerList_ = curl_slist_append(headerList_, line.c_str());
        // No "Expect: 100-continue" wait before larger bodies.
        headerList_ = curl_slist_append(headerList_, "Expect:");
        // libcurl keeps only the pointer to this list, which is why the destructor frees it and
        // not this method.
        curl_easy_setopt(easy(), CURLOPT_HTTPHEADER, headerList_);
    }

    static size_t receive(char* data, size_t size, size_t count, void* self) {
        // Bodies of error answers are collected too, so the callback can read them.
        auto& body = static_cast<HttpTransfer*>(self)->response_->responseData();
        body.insert(body.end(), data, data + size * count);
        return size * count;
    }

    HttpClient* client_;
    std::shared_ptr<const HttpRequest> request_;
    std::shared_ptr<HttpResponse> response_;
    std::vector<char> body_;
    curl_slist* headerList_ = nullptr;
};

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient instance;
    return &instance;
}

void HttpClient::send(std::shared_ptr<HttpRequest> request) {
    // A null request is dropped without any callback.
    if (!request) return;
    if (!UrlCheck::isSendable(request->getUrl())) {
        Log::write(LogLevel::Warning, "HttpClient", "request refused: the URL is empty, not http(s) or not encoded");
        EngineThreadQueue::shared().post([this, request] {
            // A refused request reaches its callback with a null response, so callbacks must check
            // for null; a failed transfer delivers a response with an error text.
            if (request->getResponseCallback()) request->getResponseCallback()(this, nullptr);
        });
        return;
    }
    TransferTracker::shared().begin();
    // The settings are applied while the transfer is constructed, so later changes do not affect
    // it.
    CurlWorker::shared().start(std::make_unique<HttpTransfer>(this, request, settings_));
}

}  // namespace engine::net
