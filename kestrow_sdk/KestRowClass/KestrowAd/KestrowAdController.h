#pragma once
// The in-house interstitial positions: one placement per position (an ad key of type 206), looked
// up with position "0" as the fallback. Lists are asked for when a position is registered while a
// device id is stored, and for every position when the Java side delivers the device id.
// Engine thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowInterstitialAd.h"

class KestrowAdController {
public:
    static KestrowAdController* getInstance();

    // Registers the position with its placement; a position already present keeps its own.
    void addAdInit(const std::string& position, const std::string& placementId);
    // Every position with its placement id, as addAdInit.
    void init(const std::map<std::string, std::string>& placements);
    // The device id answered by the Java side: an empty id is ignored; otherwise it is stored in
    // the preference store and every position's list is asked for.
    void firstRequestAdMap(const std::string& deviceId);
    // Asks for every position's list with the stored device id (none: nothing happens).
    void requestAdMap();

    // The position's placement, else that of position "0", else none.
    KestrowInterstitialAd* getKestrowInterstitialAd(const std::string& position) const;
    json11::Json getValidAdResData(const std::string& position) const;
    // Whether the position has a complete creative.
    bool isHasAd(const std::string& position) const;
    void showAdForPosition(const std::string& position) const;
    void clickAdForPosition(const std::string& position) const;
    void closeAdForPosition(const std::string& position) const;
    // The promoted packages that are installed now.
    std::vector<json11::Json> getInstalledAdArray() const;

    // Tests: forgets every position.
    void reset() { positions_.clear(); }

private:
    KestrowAdController() = default;

    std::map<std::string, std::unique_ptr<KestrowInterstitialAd>> positions_;
};
