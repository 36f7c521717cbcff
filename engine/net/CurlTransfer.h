#pragma once
// One libcurl transfer handed to the network thread. The engine thread sets it up, the network
// thread runs it and calls finished() once; the object is destroyed on the network thread.
#include <curl/curl.h>

#include <string>

#include "engine/net/HttpSettings.h"

namespace engine::net {

class CurlTransfer {
public:
    CurlTransfer();
    virtual ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy() const { return easy_; }
    // Network thread: the transfer ended with this result of libcurl.
    virtual void finished(CURLcode result) = 0;

protected:
    // Options every transfer shares: http and https only, time-outs, no proxy unless one is
    // set, peer and host verification, no content decoding, no signals.
    void applySettings(const HttpSettings& settings);
    long responseCode() const;
    // libcurl's detailed message when it left one, else its text for the code.
    std::string errorText(CURLcode result) const;

private:
    CURL* easy_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine::net
