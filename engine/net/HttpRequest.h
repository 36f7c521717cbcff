#pragma once
// One HTTP request: URL, method, body bytes, header lines, a user value and the function that
// receives the answer. Build it, hand it to HttpClient::send, and leave it alone until the answer.
#include <functional>
#include <string>
#include <vector>

namespace engine::net {

class HttpClient;
class HttpResponse;

class HttpRequest {
public:
    enum class Type { GET, POST };
    // Runs on the engine thread in a frame after send(). The response is null when the client
    // refused the request without sending it.
    using ResponseCallback = std::function<void(HttpClient* client, const HttpResponse* response)>;

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    // The POST body, sent byte for byte (zero bytes included); GET sends none.
    void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return data_; }

    // Lines of the form "Name: value", sent as given after libcurl's own.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // A value the sender keeps with the request (the service clients keep their retries here).
    void setUserValue(int value) { userValue_ = value; }
    int getUserValue() const { return userValue_; }

    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return callback_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    std::vector<char> data_;
    std::vector<std::string> headers_;
    int userValue_ = 0;
    ResponseCallback callback_;
};

}  // namespace engine::net
