#pragma once
// The controller of the in-house interstitial positions of the in-house ad network. It holds the install's device id, which
// the ad-list requests carry; the ad lists themselves come with the in-house network. Engine
// thread only.
#include <string>

class KestrowAdController {
public:
    static KestrowAdController* getInstance();

    // Whether downloaded ad data for the position is ready. No ad list is downloaded yet.
    bool isHasAd(const std::string& position) const;
    // The device id answered by the Java side: an empty id is ignored; otherwise it is stored in
    // the preference store and the ad lists are asked for.
    void firstRequestAdMap(const std::string& deviceId);
    // How many times the ad lists were asked for.
    int getAdListRequests() const { return adListRequests_; }

private:
    KestrowAdController() = default;

    int adListRequests_ = 0;
};
