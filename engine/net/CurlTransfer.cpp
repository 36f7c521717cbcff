#include "engine/net/CurlTransfer.h"

#include "engine/net/CurlWorker.h"

namespace engine::net {

CurlTransfer::CurlTransfer() {
    CurlWorker::shared();  // libcurl's global set-up happens there, before the first handle
    easy_ = curl_easy_init();
    if (easy_ != nullptr) curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
}

CurlTransfer::~CurlTransfer() {
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
}

void CurlTransfer::applySettings(const HttpSettings& settings) {
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count()));
    // An empty proxy turns off the proxies named by the environment.
    curl_easy_setopt(easy_, CURLOPT_PROXY, settings.proxy.c_str());
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, settings.caFile.c_str());
    // Bodies reach the caller as the server sent them; gzip replies are inflated by their readers.
    curl_easy_setopt(easy_, CURLOPT_HTTP_CONTENT_DECODING, 0L);
}

long CurlTransfer::responseCode() const {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

std::string CurlTransfer::errorText(CURLcode result) const {
    if (errorBuffer_[0] != '\0') return errorBuffer_;
    return curl_easy_strerror(result);
}

}  // namespace engine::net
