#pragma once
// Which URLs the HTTP client and the downloader will send at all. Values and JSON put into URLs
// are percent-encoded by their senders, so a raw space or control byte marks a URL built wrongly.
#include <string_view>

namespace engine::net {

class UrlCheck {
public:
    // True for a non-empty http:// or https:// URL (scheme in any case) holding no byte below
    // 0x21 and no DEL.
    static bool isSendable(std::string_view url);
};

}  // namespace engine::net
