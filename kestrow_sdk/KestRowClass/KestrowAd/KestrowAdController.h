#pragma once
// The in-house interstitial positions: one placement per position, looked up with position "0"
// as the fallback. It also holds the install's device id, which the ad-list requests carry; the
// ad lists themselves come with the in-house network. Engine thread only.
#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowInterstitialAd.h"

class KestrowAdController {
public:
    static KestrowAdController* getInstance();

    // Registers the position with its placement; a position already present keeps its own.
    void addAdInit(const std::string& position, const std::string& placementId);
    // The position's placement, else that of position "0", else none.
    KestrowInterstitialAd* getKestrowInterstitialAd(const std::string& position) const;
    json11::Json getValidAdResData(const std::string& position) const;
    // Whether downloaded ad data for the position is ready.
    bool isHasAd(const std::string& position) const;
    // The device id answered by the Java side: an empty id is ignored; otherwise it is stored in
    // the preference store and the ad lists are asked for.
    void firstRequestAdMap(const std::string& deviceId);
    // How many times the ad lists were asked for.
    int getAdListRequests() const { return adListRequests_; }

    // Tests: forgets every position.
    void reset() { positions_.clear(); }

private:
    KestrowAdController() = default;

    std::map<std::string, engine::RefPtr<KestrowInterstitialAd>> positions_;
    int adListRequests_ = 0;
};
