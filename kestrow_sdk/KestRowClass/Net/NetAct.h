#pragma once
// The network action codes shared by the two service HTTP clients. Each code names one web
// service path of one service group, its method, the client that sends it and its reply rule.
// The base URL (scheme and host) of each group is a deployment setting of section "services";
// an empty base (the default) leaves a URL the HTTP client refuses, so nothing leaves the machine.
#include <string>

enum NET_ACT : int {
    NET_ACT_KESTROW_AD_LIST = 0,
    NET_ACT_KESTROW_AD_IMPRESSION = 1,
    NET_ACT_KESTROW_AD_CLICK = 2,
    NET_ACT_KESTROW_AD_TRACKING = 3,
    NET_ACT_BEHAVIOR_USER_INFO = 4,
    NET_ACT_BEHAVIOR_GAME_OUT = 5,
    NET_ACT_BEHAVIOR_PLAY_LEVEL = 6,
    NET_ACT_SERVER_CONFIG = 7,
    NET_ACT_AD_POSITION_SHOW = 8,
    NET_ACT_AD_POSITION_SHOW_DAY = 9,
    NET_ACT_LEVEL_STATISTICS_GET = 10,
    NET_ACT_LEVEL_STATISTICS = 11,
    NET_ACT_LEVEL_REPLAY = 12,
    NET_ACT_STATISTICS_109 = 13,
    NET_ACT_AD_VIP_USER = 14,
    NET_ACT_ADSOURCE_S2S = 15,
    NET_ACT_ADSOURCE_IGNORE_S2S_USER = 16,
    NET_ACT_ADSOURCE_LOGS = 17,
    NET_ACT_GT_USER = 18,
    NET_ACT_GT_PROPS = 19,
    NET_ACT_GT_PURCHASES = 20,
    NET_ACT_RETAINED_SERVER_DATE = 21,
    NET_ACT_RETAINED_DAILY = 22,
    NET_ACT_RETAINED_304_GET = 23,
    NET_ACT_RETAINED_REPORT = 24,
    NET_ACT_PURCHASE_VERIFY = 25,
    NET_ACT_GT_PROBE = 26,
};

namespace kestrow {

// Which client sends a code.
enum class NetClient { Kestrow, RaveVeri };

struct NetActRoute {
    NetClient client;
    const char* group;  // "newPush", "adtrack", "other", "adsaccount", "appfloor", "remain", "statistics"; null: none
    const char* path;   // path and fixed query appended to the group's base URL
    bool post;
};

class NetActTable {
public:
    // The seven service groups, in table order; each has the setting "services.<group>Host".
    static constexpr const char* kGroups[] = {"newPush", "adtrack", "other", "adsaccount",
                                              "appfloor", "remain", "statistics"};

    // The code's route, or null for a code outside the table.
    static const NetActRoute* route(int code);
    // The code's URL prefix when the client sends it: the group's base URL and the path; "" for a
    // code of the other client, a code without a prefix, or one outside the table.
    static std::string prefixFor(int code, NetClient client);
    // The base URL of a group as set ("" when none is).
    static std::string baseUrl(const std::string& group);
};

}  // namespace kestrow
