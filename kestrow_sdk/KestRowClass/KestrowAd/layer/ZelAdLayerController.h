#pragma once
// Opens the in-house full-screen ad for one ad of a placement: loads the creative's resources
// into the engine's caches (its folder first on the search paths), puts the full-screen layer on
// the running scene 0.1 s later, reports the show, click and close through the placement, tells
// the adapter that opened it (or else the service delegate and the resume condition) about them,
// hides the banner while the ad is up, and unloads the resources after the close.
//
// An open for the mediation whose creative is gone or whose layer cannot go on screen tells the
// adapter the show failed, so that the interstitial manager does not wait for a close that never
// comes. Engine thread only.
#include <string>

#include "engine/base/Ref.h"
#include "json/Json.h"

class KestrowAd;

namespace ad {
class AdAdapterKestrow;
}

// What opened the layer.
enum KestrowAdType {
    KestrowAdType_Interstitial = 0,
    KestrowAdType_MapIcon = 1,
    KestrowAdType_GameOverTable = 2,
};

class ZelAdLayerController : public engine::Ref {
public:
    static constexpr const char* kOpenTimerKey = "openInterstitialAdLayer";
    static constexpr float kOpenDelay = 0.1f;

    static ZelAdLayerController* getInstance();

    // Records what opens and switches to the ad at the index. The adapter (kind 0 only) is not held.
    void openInterstitialAdLayer(KestrowAdType kind, KestrowAd* placement, int index, ad::AdAdapterKestrow* adapter);
    // The map icon's ad.
    void openIconAdLayer();
    // The game-over strip's icon entry at the cell index; nothing outside the icon list.
    void openTableViewAdLayer(int cellIndex);
    // The position's current ad, when it has a complete creative.
    void openCallbackAdLayer(const std::string& position);
    // Switches the full screen to another ad of the same placement.
    void changeInterstitialAdIndexLayer(int index);
    void open();
    void cacheAdRes();
    void removeAdRes();
    void showInterstitial();
    void clickInterstitial();
    void closeInterstitial();

    KestrowAd* getKestrowAd() const { return mKestrowAd; }
    int getCurAdIndex() const { return mCurAdIndex; }
    KestrowAdType getAdType() const { return mAdType; }
    ad::AdAdapterKestrow* getAdapter() const { return mAdapter; }
    const std::string& getOpenSource() const { return mOpenSource; }
    bool isZelInterstitialAdLayerWaitShow() const { return mIsWaitShow; }
    void setIsZelInterstitialAdLayerWaitShow(bool waiting) { mIsWaitShow = waiting; }

    // Tests: forgets the last open and cancels a pending one.
    void reset();

private:
    ZelAdLayerController() = default;

    // The adapter that opened the ad hears that it will not show.
    void failAdapterShow(const char* reason);

    json11::Json mAdResData;
    std::string mOpenSource;
    bool mIsWaitShow = false;
    KestrowAdType mAdType = KestrowAdType_Interstitial;
    KestrowAd* mKestrowAd = nullptr;            // not held: placements live for the process
    ad::AdAdapterKestrow* mAdapter = nullptr;  // not held: the adapter registry holds it
    int mCurAdIndex = 0;
};
