#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsBanner.h"

#include <new>

namespace ad {

AdUtilsBanner* AdUtilsBanner::create() {
    auto* banner = new (std::nothrow) AdUtilsBanner();
    if (banner) banner->autorelease();
    return banner;
}

}  // namespace ad
