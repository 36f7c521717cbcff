#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace ad {

AdUtils* AdUtils::shared() {
    static AdUtils* instance = new AdUtils();  // kept for the life of the process
    return instance;
}

AdUtils::AdUtils() : video(AdUtilsVideo::create()), interstitial(AdUtilsInterstitial::create()) {}

}  // namespace ad
