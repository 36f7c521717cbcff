#pragma once
// An in-house interstitial placement: the creative it would show now and that creative's index
// in its list. Until the creative store stands, the current creative is the record last handed
// to setValidAdResData (JSON null: none complete). Engine thread only.
#include <string>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

class KestrowInterstitialAd : public KestrowAd {
public:
    KestrowInterstitialAd() = default;
    explicit KestrowInterstitialAd(const std::string& placementId) : KestrowAd(placementId) {}

    // The current creative's resource record, or JSON null when no creative is complete.
    json11::Json getValidAdResData() const { return validAdResData_; }
    int getCurShowAdIndex() const { return curShowAdIndex_; }

    void setValidAdResData(const json11::Json& record, int index) {
        validAdResData_ = record;
        curShowAdIndex_ = index;
    }

private:
    json11::Json validAdResData_;
    int curShowAdIndex_ = 0;
};
