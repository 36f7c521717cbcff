#pragma once
// The map-icon placement of the in-house ad network: its list is asked for at start-up when a
// device id is stored and again when the Java side delivers one; its icon moves on by at least
// one ad each time the map icon is built. Engine thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

class KestrowIconAdController {
public:
    static KestrowIconAdController* getInstance();

    // Creates the placement (once per process) and asks for its list when a device id is stored.
    void init(const std::string& placementId);
    // An empty id, or no placement yet, changes nothing; otherwise the id is stored and the list
    // asked for.
    void firstRequestAd(const std::string& deviceId);
    // The icon of the next ad with a complete icon, trying each ad at most once; adIndex -1 when
    // there is none. The current index stays on the last ad tried.
    IconLayoutPathData getNextIconPath();
    KestrowAd* getKestrowAd() const { return mKestrowAd.get(); }
    int getCurShowAdIndex() const { return mCurShowAdIndex; }

    json11::Json getAdResData();
    void showAd();
    void clickAd();
    void closeAd() {}

    // Tests: forgets the placement.
    void reset();

private:
    KestrowIconAdController() = default;

    std::unique_ptr<KestrowAd> mKestrowAd;
    int32_t mCurShowAdIndex = -1;
};
