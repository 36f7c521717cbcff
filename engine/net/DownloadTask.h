#pragma once
// One file download: what was asked for, as the downloader's handlers see it.
#include <string>

namespace engine::net {

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

}  // namespace engine::net
