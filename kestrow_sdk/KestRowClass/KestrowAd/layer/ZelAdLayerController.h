#pragma once
// Opens the in-house full-screen ad layers. Until the layers stand, an open only records what
// was asked: the kind, the placement, the creative index and the adapter to report to.
// Engine thread only.
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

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
    static ZelAdLayerController* getInstance();

    void openInterstitialAdLayer(KestrowAdType kind, KestrowAd* placement, int index, ad::AdAdapterKestrow* adapter);

    KestrowAdType getOpenedKind() const { return mAdType; }
    KestrowAd* getOpenedPlacement() const { return placement_.get(); }
    int getOpenedIndex() const { return index_; }
    ad::AdAdapterKestrow* getOpenedAdapter() const { return adapter_; }
    // Tests: forgets the last open.
    void reset();

private:
    ZelAdLayerController() = default;

    KestrowAdType mAdType = KestrowAdType_Interstitial;
    engine::RefPtr<KestrowAd> placement_;
    int index_ = 0;
    ad::AdAdapterKestrow* adapter_ = nullptr;  // not held: the adapter registry holds it
};
