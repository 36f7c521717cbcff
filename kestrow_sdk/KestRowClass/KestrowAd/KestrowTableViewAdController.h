#pragma once
// The controller of the game-over table placement of the in-house ad network. It holds the install's device id, which
// the ad-list requests carry; the ad lists themselves come with the in-house network. Engine
// thread only.
#include <string>

class KestrowTableViewAdController {
public:
    static KestrowTableViewAdController* getInstance();

    // Takes the placement id of the in-house ad service.
    void init(const std::string& placementId) { placementId_ = placementId; }
    const std::string& getPlacementId() const { return placementId_; }
    // The device id answered by the Java side: an empty id is ignored; otherwise it is stored in
    // the preference store and the ad lists are asked for.
    void firstRequestAd(const std::string& deviceId);
    // How many times the ad lists were asked for.
    int getAdListRequests() const { return adListRequests_; }

private:
    KestrowTableViewAdController() = default;

    std::string placementId_;
    int adListRequests_ = 0;
};
