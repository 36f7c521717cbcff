#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowInterstitialAd.h"

json11::Json KestrowInterstitialAd::getValidAdResData() {
    const int count = static_cast<int>(getAdMaxNum());
    // The index moves between tries only, so after n failures it stands n - 1 ads further on.
    for (int tries = 0; tries < count; ++tries) {
        if (tries > 0) mCurShowAdIndex = (mCurShowAdIndex + 1) % count;
        json11::Json record = getAdResData(mCurShowAdIndex);
        if (!record.is_null()) return record;
    }
    return json11::Json();
}

void KestrowInterstitialAd::closeAd() {
    const int count = static_cast<int>(getAdMaxNum());
    mCurShowAdIndex = count == 0 ? 0 : (mCurShowAdIndex + 1) % count;
}
