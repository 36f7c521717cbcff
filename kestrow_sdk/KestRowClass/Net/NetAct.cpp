#include "kestrow_sdk/KestRowClass/Net/NetAct.h"

#include <array>

#include "engine/assets/DeploymentSettings.h"

namespace kestrow {

namespace {

using enum NetClient;

constexpr std::array<NetActRoute, 27> kRoutes = {{
    {Kestrow, "newPush", "/newPush/www/wwwroot/gateway.php?act=106&data=", false},
    {Kestrow, "newPush", "/newPush/www/wwwroot/gateway.php?act=105&data=", false},
    {Kestrow, "newPush", "/newPush/www/wwwroot/gateway.php?act=105&data=", false},
    {Kestrow, "adtrack", "/adtrack/www/wwwroot/push/tracking.php?", false},
    {Kestrow, "other", "/other/www/wwwroot/gateway.php?act=501&data=", false},
    {Kestrow, "other", "/other/www/wwwroot/gateway.php?act=502&data=", false},
    {Kestrow, "other", "/other/www/wwwroot/gateway.php?act=503&data=", false},
    {Kestrow, "adsaccount", "/adsaccount/www/gateway.php?act=105&data=", false},
    {Kestrow, "other", "/other/www/wwwroot/testAdPos.php?", false},
    {Kestrow, "other", "/other/www/wwwroot/testAdPosDay.php?", false},
    {Kestrow, "appfloor", "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php?act=203&data=[", false},
    {Kestrow, "appfloor", "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", true},
    {Kestrow, "appfloor", "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", true},
    {RaveVeri, "statistics", "/statistics/www/wwwroot/gateway.php?act=109&data=", false},
    {Kestrow, "other", "/other/www/wwwroot/gateway.php?act=301&data=", false},
    {RaveVeri, "adtrack", "/adtrack/www/wwwroot/gateway.php?act=114", false},
    {RaveVeri, "adtrack", "/adtrack/www/wwwroot/gateway.php?act=112", false},
    {RaveVeri, "remain", "/remain/www/wwwroot/gateway.php?act=307", false},
    {RaveVeri, "statistics", "/statistics/www/wwwroot/gateway.php?act=113&data=", false},
    {RaveVeri, "statistics", "/statistics/www/wwwroot/gateway.php?act=111&data=", false},
    {RaveVeri, "statistics", "/statistics/www/wwwroot/gateway.php?act=114&data=", false},
    {Kestrow, "remain", "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1", false},
    {Kestrow, "remain", "/remain/www/wwwroot/gateway.php?act=305&data=[", false},
    {Kestrow, "remain", "/remain/www/wwwroot/gateway.php?act=304&data=", false},
    {Kestrow, "remain", "/remain/www/wwwroot/gateway.php", true},
    // Purchase verification: the caller sends the whole URL as the data.
    {Kestrow, nullptr, "", false},
    {RaveVeri, "statistics", "/statistics/www/wwwroot/gateway.php?act=115&data=", false},
}};

}  // namespace

const NetActRoute* NetActTable::route(int code) {
    if (code < 0 || code >= static_cast<int>(kRoutes.size())) return nullptr;
    return &kRoutes[static_cast<size_t>(code)];
}

std::string NetActTable::baseUrl(const std::string& group) {
    return engine::DeploymentSettings::getInstance().getText("services", group + "Host", "");
}

std::string NetActTable::prefixFor(int code, NetClient client) {
    const NetActRoute* found = route(code);
    if (found == nullptr || found->client != client || found->group == nullptr) return "";
    return baseUrl(found->group) + found->path;
}

}  // namespace kestrow
