#pragma once
// The state of each attribution request kind in this run (memory only): idle, answered,
// sending or failed. A kind that is sending is not asked again. Engine thread only.
#include <map>

namespace adsource {

enum ADSOURCE_NET_TYPE {
    ADSOURCE_NET_TYPE_GoogleReferrerApi = 0,
    ADSOURCE_NET_TYPE_FacebookApi = 1,
    ADSOURCE_NET_TYPE_S2S = 2,
    ADSOURCE_NET_TYPE_IgnoreS2S = 3,
    ADSOURCE_NET_TYPE_SendLogs = 4,
    ADSOURCE_NET_TYPE_GoogleS2S = 5,
};

enum ADSOURCE_NET_STATE {
    ADSOURCE_NET_STATE_Idle = 0,
    ADSOURCE_NET_STATE_Answered = 1,
    ADSOURCE_NET_STATE_Sending = 2,
    ADSOURCE_NET_STATE_Failed = 3,
};

class AdSourceNetStates {
public:
    static AdSourceNetStates* getInstance();
    // Tests: a new run.
    static void destroyInstance();

    // True unless the kind is sending.
    bool isNetNeedSend(ADSOURCE_NET_TYPE kind) const;
    void onNetStateChanged(ADSOURCE_NET_TYPE kind, ADSOURCE_NET_STATE state);
    ADSOURCE_NET_STATE getState(ADSOURCE_NET_TYPE kind) const;

private:
    AdSourceNetStates() = default;
    void _init();

    std::map<ADSOURCE_NET_TYPE, ADSOURCE_NET_STATE> states_;
};

}  // namespace adsource
