#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

namespace ad {

bool AdUtilsVideo::hasVideo(const std::string& pageName) const { return readyPages_.count(pageName) != 0; }

void AdUtilsVideo::markVideoReady(const std::string& pageName, bool ready) {
    if (ready) {
        readyPages_.insert(pageName);
    } else {
        readyPages_.erase(pageName);
    }
}

}  // namespace ad
