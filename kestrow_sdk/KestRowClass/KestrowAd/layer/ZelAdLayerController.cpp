/*
 * Keeps one record of the last full-screen ad open: each open overwrites all four fields, and
 * reset() puts the defaults back. The placement is held by reference, the adapter only as a bare
 * pointer.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

ZelAdLayerController* ZelAdLayerController::getInstance() {
    static ZelAdLayerController* instance = new (std::nothrow) ZelAdLayerController();
    return instance;
}

void ZelAdLayerController::openInterstitialAdLayer(KestrowAdType kind, KestrowAd* placement, int index,
                                                   ad::AdAdapterKestrow* adapter) {
    mAdType = kind;
    placement_ = placement;
    index_ = index;
    adapter_ = adapter;
}

void ZelAdLayerController::reset() {
    mAdType = KestrowAdType_Interstitial;
    placement_ = nullptr;
    index_ = 0;
    adapter_ = nullptr;
}
