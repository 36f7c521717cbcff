#pragma once
// The maker's gateway paths as the loopback server routes them, one per service group, and the
// gzip form of a reply body (served as it is, without Content-Encoding, as the statistics
// service does).
#include <string>

#include "engine/archive/ZlibCodec.h"

namespace testsupport::gateways {

inline constexpr const char* kNewPush = "/newPush/www/wwwroot/gateway.php";
inline constexpr const char* kAdTracking = "/adtrack/www/wwwroot/push/tracking.php";
inline constexpr const char* kAdTrack = "/adtrack/www/wwwroot/gateway.php";
inline constexpr const char* kOther = "/other/www/wwwroot/gateway.php";
inline constexpr const char* kAdPosition = "/other/www/wwwroot/testAdPos.php";
inline constexpr const char* kAdPositionDay = "/other/www/wwwroot/testAdPosDay.php";
inline constexpr const char* kAccounts = "/adsaccount/www/gateway.php";
inline constexpr const char* kAppFloor = "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php";
inline constexpr const char* kRemain = "/remain/www/wwwroot/gateway.php";
inline constexpr const char* kStatistics = "/statistics/www/wwwroot/gateway.php";

inline std::string gzipBody(const std::string& text) {
    return *engine::archive::ZlibCodec::deflate(text, engine::archive::ZlibFormat::Gzip);
}

}  // namespace testsupport::gateways
