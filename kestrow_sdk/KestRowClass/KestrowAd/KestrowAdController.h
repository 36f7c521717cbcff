#pragma once
// The in-house interstitial positions: one placement per position, looked up with position "0"
// as the fallback. Engine thread only.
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
    bool isHasAd(const std::string& position) const;

    // Tests: forgets every position.
    void reset() { positions_.clear(); }

private:
    KestrowAdController() = default;

    std::map<std::string, engine::RefPtr<KestrowInterstitialAd>> positions_;
};
