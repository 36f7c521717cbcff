#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"

#include <new>

namespace ad {

AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    static AdWorthEventUtils* instance = new (std::nothrow) AdWorthEventUtils();
    return instance;
}

}  // namespace ad
