#pragma once
// The outcome of a request that was sent: whether it succeeded, the HTTP status, the body bytes
// (kept for every status) and libcurl's error text.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine::net {

class HttpResponse {
public:
    explicit HttpResponse(std::shared_ptr<const HttpRequest> request) : request_(std::move(request)) {}

    const HttpRequest* getHttpRequest() const { return request_.get(); }
    // True when the exchange completed and the status is 2xx.
    bool isSucceed() const { return succeed_; }
    // 0 when no status line arrived.
    long getResponseCode() const { return responseCode_; }
    const std::vector<char>& getResponseData() const { return data_; }
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }
    // Empty on success.
    const std::string& getErrorBuffer() const { return error_; }

    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setResponseCode(long code) { responseCode_ = code; }
    std::vector<char>& responseData() { return data_; }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }

private:
    std::shared_ptr<const HttpRequest> request_;
    bool succeed_ = false;
    long responseCode_ = 0;
    std::vector<char> data_;
    std::string error_;
};

}  // namespace engine::net
